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
  // The curve's levels as bytes before rounding, looked up at round(v × 255) (halves up).
  const [cr, cg, cb] = (curve ?? []).map((c) => Float64Array.from(c, (v) => v * 255));
  const rowBytes = width * 4;
  for (let row = 0; row < source.length; row += rowBytes) {
    const split = row + Math.min(strip, width) * 4;
    const end = row + rowBytes;
    for (let i = row; i < split; i += 4) {
      target[i] = source[i];
      target[i + 1] = source[i + 1];
      target[i + 2] = source[i + 2];
      target[i + 3] = 255;
    }
    for (let i = split; i < end; i += 4) {
      const r = source[i] / 255;
      const g = source[i + 1] / 255;
      const b = source[i + 2] / 255;
      let v0 = r * m00 + g * m10 + b * m20 + o0;
      let v1 = r * m01 + g * m11 + b * m21 + o1;
      let v2 = r * m02 + g * m12 + b * m22 + o2;
      v0 = v0 < 0 ? 0 : v0 > 1 ? 1 : v0;
      v1 = v1 < 0 ? 0 : v1 > 1 ? 1 : v1;
      v2 = v2 < 0 ? 0 : v2 > 1 ? 1 : v2;
      if (cr) {
        target[i] = cr[(v0 * 255 + 0.5) | 0];
        target[i + 1] = cg[(v1 * 255 + 0.5) | 0];
        target[i + 2] = cb[(v2 * 255 + 0.5) | 0];
      } else {
        target[i] = v0 * 255;
        target[i + 1] = v1 * 255;
        target[i + 2] = v2 * 255;
      }
      target[i + 3] = 255;
    }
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
