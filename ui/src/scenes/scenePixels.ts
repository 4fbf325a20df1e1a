import { paintScene, type SceneContext, type SceneName } from './painters';

/** An off-screen 2D surface of the given size, with the reads it allows. */
export interface Surface {
  context: SceneContext;
  read: () => Uint8ClampedArray;
}

export type MakeSurface = (width: number, height: number) => Surface;

/** The browser's off-screen canvas, marked for frequent reading since it is read at once. */
export const canvasSurface: MakeSurface = (width, height) => {
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d', { willReadFrequently: true })!;
  return { context, read: () => context.getImageData(0, 0, width, height).data };
};

/**
 * A cache of painted scenes keyed "scene:WxH". Each scene is painted once per size for
 * the life of the page; nothing is ever removed.
 */
export function sceneCache(makeSurface: MakeSurface) {
  const cache = new Map<string, Uint8ClampedArray>();
  return function scenePixels(scene: SceneName, width: number, height: number): Uint8ClampedArray {
    const key = `${scene}:${width}x${height}`;
    let pixels = cache.get(key);
    if (!pixels) {
      const surface = makeSurface(width, height);
      paintScene(scene, surface.context, width, height);
      pixels = surface.read();
      cache.set(key, pixels);
    }
    return pixels;
  };
}

/** The page's one cache. */
export const scenePixels = sceneCache(canvasSurface);
