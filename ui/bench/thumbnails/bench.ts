// One thumbnail drawing as SceneThumbnail does it (the scene's pixels, the look's colour
// work, the canvas), for each of the seven scenes: cold (the scene painted first) and
// cached.
import { SCENE_LOOKS } from '../../src/data/sceneLooks';
import { thumbnailPixels } from '../../src/scenes/applyLook';
import { SCENES } from '../../src/scenes/painters';
import { canvasSurface, sceneCache } from '../../src/scenes/scenePixels';

const W = 192;
const H = 108;
// A look with tone changes too, so the curve is part of the work.
const LOOK = SCENE_LOOKS.find((s) => s.name === 'Night Watch')!.look;
const out = (document.getElementById('out') as HTMLCanvasElement).getContext('2d')!;

function draw(scenePixels: ReturnType<typeof sceneCache>, scene: (typeof SCENES)[number]): number {
  const start = performance.now();
  const pixels = thumbnailPixels(scenePixels(scene, W, H), W, { look: LOOK });
  out.putImageData(new ImageData(pixels as Uint8ClampedArray<ArrayBuffer>, W, H), 0, 0);
  return performance.now() - start;
}

const median = (xs: number[]) => {
  const s = [...xs].sort((a, b) => a - b);
  return (s[(s.length - 1) >> 1] + s[s.length >> 1]) / 2;
};

(window as unknown as { runBench: (rounds: number) => object }).runBench = (rounds) => {
  const cold: number[] = [];
  const cached: number[] = [];
  const warm = sceneCache(canvasSurface);
  for (const scene of SCENES) draw(warm, scene);
  for (let r = 0; r < rounds; r++) {
    const fresh = sceneCache(canvasSurface);
    for (const scene of SCENES) cold.push(draw(fresh, scene));
    for (const scene of SCENES) cached.push(draw(warm, scene));
  }
  return { thumbnails: cold.length, coldMs: median(cold), cachedMs: median(cached) };
};
