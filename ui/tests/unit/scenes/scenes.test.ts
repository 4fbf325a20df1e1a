// The look previews: the colour work on small synthetic buffers, the before strip, the
// cache, and what the painters draw.
import { describe, expect, test } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { withLookDefaults } from '../../../src/lib/look';
import { identityMatrix } from '../../../src/lib/matrix';
import type { ToneCurve } from '../../../src/lib/toneCurve';
import { applyLookToPixels, thumbnailPixels } from '../../../src/scenes/applyLook';
import { SCENES, paintScene, type SceneContext, type SceneName } from '../../../src/scenes/painters';
import { sceneCache, type MakeSurface } from '../../../src/scenes/scenePixels';
import type { BoostLook } from '../../../src/types/config';

/** Pixels of one row, RGBA, alpha deliberately not 255. */
const px = (...rgb: [number, number, number][]) => new Uint8ClampedArray(rgb.flatMap(([r, g, b]) => [r, g, b, 7]));

describe('applyLookToPixels', () => {
  test('the identity keeps every colour and makes every pixel opaque', () => {
    const src = px([0, 0, 0], [12, 128, 255], [200, 1, 99]);
    const out = new Uint8ClampedArray(src.length);
    applyLookToPixels(src, out, 3, identityMatrix(), null, 0);
    expect([...out]).toEqual([0, 0, 0, 255, 12, 128, 255, 255, 200, 1, 99, 255]);
  });

  test('results round to the nearest byte with halves to even, and are clamped', () => {
    // Offsets of k/510 put each channel exactly on a half: 0.5, 1.5, 2.5 bytes.
    const m = identityMatrix();
    m[0][0] = 0;
    m[1][1] = 0;
    m[2][2] = 0;
    m[4] = [1 / 510, 3 / 510, 5 / 510, 0, 1];
    const out = new Uint8ClampedArray(4);
    applyLookToPixels(px([90, 90, 90]), out, 1, m, null, 0);
    expect([...out]).toEqual([0, 2, 2, 255]);

    const big = identityMatrix();
    big[0][0] = 3;
    big[4][1] = -1;
    applyLookToPixels(px([200, 200, 200]), out, 1, big, null, 0);
    expect([...out.slice(0, 3)]).toEqual([255, 0, 200]);
  });

  test('the matrix mixes inputs by its rows: output j = r·M[0][j] + g·M[1][j] + b·M[2][j] + M[4][j]', () => {
    const m = identityMatrix();
    m[0] = [0, 0.5, 0, 0, 0]; // red feeds half into green
    m[2] = [1, 0, 0, 0, 0]; // blue becomes red
    m[3] = [9, 9, 9, 9, 9]; // the alpha row plays no part
    const out = new Uint8ClampedArray(4);
    applyLookToPixels(px([100, 50, 200]), out, 1, m, null, 0);
    expect([...out]).toEqual([200, 100, 0, 255]);
  });

  test('a curve is looked up at round(v × 255) per channel, halves up', () => {
    const ramp = (f: (i: number) => number) => Float32Array.from({ length: 256 }, (_, i) => f(i));
    const curve: ToneCurve = [ramp(() => 1), ramp((i) => i / 510), ramp((i) => (i === 129 ? 0.2 : 0))];
    const m = identityMatrix();
    m[4][2] = 0.5 / 255; // blue input 128 → 128.5 → index 129
    const out = new Uint8ClampedArray(4);
    applyLookToPixels(px([0, 100, 128]), out, 1, m, curve, 0);
    expect([...out]).toEqual([255, 50, 51, 255]);
  });

  test('the strip on the left of every row is copied unchanged', () => {
    const black = identityMatrix().map((row) => row.map(() => 0));
    const src = px([10, 20, 30], [40, 50, 60], [70, 80, 90], [1, 2, 3], [4, 5, 6], [7, 8, 9]);
    const out = new Uint8ClampedArray(src.length);
    applyLookToPixels(src, out, 3, black, null, 1);
    expect([...out]).toEqual([
      10, 20, 30, 255, 0, 0, 0, 255, 0, 0, 0, 255,
      1, 2, 3, 255, 0, 0, 0, 255, 0, 0, 0, 255,
    ]);
  });
});

describe('thumbnailPixels', () => {
  const W = 440;
  const scene = new Uint8ClampedArray(W * 2 * 4).map((_, i) => (i % 4 === 3 ? 255 : (i * 37) % 251));
  const grey = withLookDefaults({ saturation: 0 });
  const bright = withLookDefaults({ brightness: 40 });
  const column = (p: Uint8ClampedArray, x: number) => [...p.slice(x * 4, x * 4 + 4)];

  test('no look and no boost: the scene as painted; the neutral look gives the same pixels', () => {
    expect(thumbnailPixels(scene, W, { look: null })).toBe(scene);
    expect([...thumbnailPixels(scene, W, { look: LOOK_DEFAULTS })]).toEqual([...scene]);
  });

  test('before 0.5 on a 440-pixel picture: columns 0..219 show the before look, 220..439 the look', () => {
    const out = thumbnailPixels(scene, W, { look: grey, before: 0.5, beforeLook: bright });
    const onlyBefore = thumbnailPixels(scene, W, { look: bright });
    const onlyAfter = thumbnailPixels(scene, W, { look: grey });
    for (const x of [0, 219, W + 5, W + 219]) expect(column(out, x)).toEqual(column(onlyBefore, x));
    for (const x of [220, 439, W + 220, W + 439]) expect(column(out, x)).toEqual(column(onlyAfter, x));
  });

  test('before without a before look shows the plain scene on the left', () => {
    const out = thumbnailPixels(scene, W, { look: grey, before: 0.5 });
    expect(column(out, 219)).toEqual(column(scene, 219));
    expect(column(out, 220)).not.toEqual(column(scene, 220));
  });

  test('a boost without a look draws the neutral look under it; one that drops colours ignores the look', () => {
    const boost: BoostLook = { tint: 'ember', strength: 35, black: 10, keepColors: false };
    const under = thumbnailPixels(scene, W, { look: null, boost });
    expect([...under]).not.toEqual([...scene]);
    expect([...thumbnailPixels(scene, W, { look: withLookDefaults({ saturation: 250, gamma: 200 }), boost })]).toEqual([...under]);
    expect([...thumbnailPixels(scene, W, { look: LOOK_DEFAULTS, boost: { ...boost, keepColors: true } })]).toEqual([...under]);
  });
});

/** A context that records what is drawn, with the fill colour of each fill. */
function recorder() {
  const fills: { op: string; colour: string; args: number[] }[] = [];
  let fillStyle: unknown = '';
  const g = {
    get fillStyle() { return fillStyle; },
    set fillStyle(v: unknown) { fillStyle = v; },
    shadowColor: '',
    shadowBlur: 0,
    createLinearGradient: () => ({ addColorStop: () => {} }),
    fillRect: (...args: number[]) => fills.push({ op: 'rect', colour: String(fillStyle), args }),
    fill: () => fills.push({ op: 'path', colour: String(fillStyle), args: [] }),
    beginPath() {}, moveTo() {}, lineTo() {}, closePath() {}, arc() {}, ellipse() {}, save() {}, restore() {},
  };
  return { g: g as unknown as SceneContext, fills };
}

describe('painters', () => {
  const PROPS = ['#8d8d8d', '#d63a3a', '#2a78dc', '#f0b12c', '#e0a37e', '#3d6b3a'];
  test.each(SCENES.map((s) => [s]))('%s: the test row of six objects, except at night', (scene) => {
    const { g, fills } = recorder();
    paintScene(scene as SceneName, g, 160, 90);
    const found = PROPS.filter((c) => fills.some((f) => f.colour === c));
    expect(found).toEqual(scene === 'night' ? [] : PROPS);
  });

  test('night: 40 stars of 1.2 pixels at every size', () => {
    const { g, fills } = recorder();
    paintScene('night', g, 480, 270);
    const stars = fills.filter((f) => f.colour === 'rgba(255,255,255,.7)');
    expect(stars).toHaveLength(40);
    expect(stars.every((s) => s.args[2] === 1.2 && s.args[3] === 1.2)).toBe(true);
    expect(stars[0].args[0]).toBeCloseTo(0.618 * 480);
  });

  test('positions are fractions of the picture: the forest path spans the width at y 0.84', () => {
    const { g, fills } = recorder();
    paintScene('forest', g, 200, 100);
    expect(fills.find((f) => f.colour === '#7a5b3a')!.args).toEqual([0, 84, 200, 3]);
  });
});

describe('scene cache', () => {
  function counting() {
    const made: string[] = [];
    const make: MakeSurface = (w, h) => {
      made.push(`${w}x${h}`);
      return { context: recorder().g, read: () => new Uint8ClampedArray(w * h * 4) };
    };
    return { made, scenePixels: sceneCache(make) };
  }

  test('a scene is painted once per size; a size already used paints nothing', () => {
    const { made, scenePixels } = counting();
    const a = scenePixels('dusk', 160, 90);
    expect(scenePixels('dusk', 160, 90)).toBe(a);
    scenePixels('dusk', 300, 112);
    scenePixels('night', 160, 90);
    scenePixels('dusk', 300, 112);
    expect(made).toEqual(['160x90', '300x112', '160x90']);
    expect(a).toHaveLength(160 * 90 * 4);
  });
});
