import { useEffect, useRef } from 'react';
import type { BoostLook, Look } from '../types/config';
import { thumbnailPixels } from './applyLook';
import type { SceneName } from './painters';
import { scenePixels } from './scenePixels';

export interface SceneThumbnailProps {
  scene: SceneName;
  /** Null with no boost shows the plain scene. */
  look: Look | null;
  /** A Dira Zured shown on top. */
  boost?: BoostLook | null;
  width?: number;
  height?: number;
  className?: string;
  /** Width share of a before strip on the left. */
  before?: number;
  /** What the before strip shows; null shows the plain scene there. */
  beforeLook?: Look | null;
}

/** A painted scene with a look applied. It draws again only when an input's value changes. */
export function SceneThumbnail({
  scene, look, boost = null, width = 192, height = 108, className, before, beforeLook = null,
}: SceneThumbnailProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  // Compared by content, so pages may rebuild their look objects freely.
  const inputs = JSON.stringify([scene, look, boost, width, height, before, beforeLook]);

  useEffect(() => {
    const g = canvas.current?.getContext('2d');
    if (!g) return;
    const [s, l, b, w, h, bf, bl] = JSON.parse(inputs) as [SceneName, Look | null, BoostLook | null, number, number, number | null, Look | null];
    const pixels = thumbnailPixels(scenePixels(s, w, h), w, { look: l, boost: b, before: bf ?? undefined, beforeLook: bl });
    g.putImageData(new ImageData(pixels as Uint8ClampedArray<ArrayBuffer>, w, h), 0, 0);
  }, [inputs]);

  return <canvas ref={canvas} width={width} height={height} className={className} />;
}
