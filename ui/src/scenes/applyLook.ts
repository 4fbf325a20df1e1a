// The colour work of a preview: a look's matrix and tone curve laid over a scene's pixels.
import { LOOK_DEFAULTS } from '../data/lookDefaults';
import { previewMatrix } from '../lib/lookMatrix';
import { isToneNeutral, toneCurve, type ToneCurve } from '../lib/toneCurve';
import type { Matrix } from '../lib/matrix';
import type { BoostLook, Look } from '../types/config';

/**
 * Every pixel of `source` through the matrix and the curve into `target` (RGBA), except
 * the first `strip` columns of each row, which are copied. Alpha is always 255. Writing
 * into a Uint8ClampedArray rounds to the nearest byte, halves to even, and clamps.
 */
export function applyLookToPixels(
  source: Uint8ClampedArray,
  target: Uint8ClampedArray,
  width: number,
  m: Matrix,
  curve: ToneCurve | null,
  strip: number,
): void {
  const [m00, m01, m02] = m[0];
  const [m10, m11, m12] = m[1];
  const [m20, m21, m22] = m[2];
  const [o0, o1, o2] = m[4];
  const out = (v: number, channel: Float32Array | undefined) => {
    const c = v < 0 ? 0 : v > 1 ? 1 : v;
    return (channel ? channel[Math.round(c * 255)] : c) * 255;
  };
  const [cr, cg, cb] = curve ?? [];
  for (let i = 0, px = 0; i < source.length; i += 4, px++) {
    if (px % width < strip) {
      target[i] = source[i];
      target[i + 1] = source[i + 1];
      target[i + 2] = source[i + 2];
    } else {
      const r = source[i] / 255;
      const g = source[i + 1] / 255;
      const b = source[i + 2] / 255;
      target[i] = out(r * m00 + g * m10 + b * m20 + o0, cr);
      target[i + 1] = out(r * m01 + g * m11 + b * m21 + o1, cg);
      target[i + 2] = out(r * m02 + g * m12 + b * m22 + o2, cb);
    }
    target[i + 3] = 255;
  }
}

export interface ThumbnailInputs {
  look: Look | null;
  boost?: BoostLook | null;
  /** Width share of a before strip on the left. */
  before?: number;
  beforeLook?: Look | null;
}

/** The picture a thumbnail shows, from the scene's pixels; the scene's own buffer when unchanged. */
export function thumbnailPixels(scene: Uint8ClampedArray, width: number, { look, boost = null, before, beforeLook = null }: ThumbnailInputs): Uint8ClampedArray {
  if (!look && !boost) return scene;
  const used = look ?? LOOK_DEFAULTS;
  const curve = look && !isToneNeutral(look) && (!boost || boost.keepColors) ? toneCurve(look) : null;
  const strip = before === undefined ? 0 : Math.round(before * width);
  const out = new Uint8ClampedArray(scene.length);
  applyLookToPixels(scene, out, width, previewMatrix(used, boost), curve, strip);
  if (before !== undefined && beforeLook) {
    const left = new Uint8ClampedArray(scene.length);
    applyLookToPixels(scene, left, width, previewMatrix(beforeLook), isToneNeutral(beforeLook) ? null : toneCurve(beforeLook), 0);
    for (let row = 0; row < out.length; row += width * 4) out.set(left.subarray(row, row + strip * 4), row);
  }
  return out;
}
