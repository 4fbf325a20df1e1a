import type { Look } from '../types/config';
import { normalizeLook, type LookInput } from './look';
import { clamp } from './numbers';

/** Output levels 0..1 for the inputs i / 255, per channel. */
export type ToneCurve = [Float32Array, Float32Array, Float32Array];

/** 0 at 0 and 1, peaking at 1 for x = 1/3. */
export function shadowWeight(x: number): number {
  return 6.75 * x * (1 - x) * (1 - x);
}

/** 0 at 0 and 1, peaking at 1 for x = 2/3. */
export function highlightWeight(x: number): number {
  return 6.75 * x * x * (1 - x);
}

const TONE_FIELDS = ['brightness', 'highlights', 'shadows', 'blacks', 'whites', 'shadowTint', 'highlightTint'] as const;

/** Reads the look as given, without normalising it first. */
export function isToneNeutral(look: Partial<Look>): boolean {
  return TONE_FIELDS.every((f) => !look[f]) && (look.gamma === undefined || look.gamma === 100);
}

function tintOffsets(v: number): [number, number, number] {
  const d = (v / 100) * 0.07;
  return [d, 0.15 * d, -d];
}

export function toneCurve(look: LookInput): ToneCurve {
  const curve: ToneCurve = [new Float32Array(256), new Float32Array(256), new Float32Array(256)];
  const n = normalizeLook(look);
  if (isToneNeutral(n)) {
    for (const ch of curve) for (let i = 0; i < 256; i++) ch[i] = i / 255;
    return curve;
  }

  const blackIn = Math.max(0, n.blacks / 100) * 0.12;
  const blackOut = Math.max(0, -n.blacks / 100) * 0.12;
  const whiteIn = 1 - Math.max(0, n.whites / 100) * 0.15;
  const whiteOut = 1 - Math.max(0, -n.whites / 100) * 0.15;
  const exponent = 1 / (n.gamma / 100);
  const brightness = 1 + n.brightness / 100;
  const shadowTint = tintOffsets(n.shadowTint);
  const highlightTint = tintOffsets(n.highlightTint);

  for (let i = 0; i < 256; i++) {
    const x = i / 255;
    let u = clamp((x - blackIn) / (whiteIn - blackIn), 0, 1);
    u = blackOut + u * (whiteOut - blackOut);
    u = u + (n.shadows / 100) * 0.12 * shadowWeight(u);
    u = u + (n.highlights / 100) * 0.12 * highlightWeight(u);
    u = Math.pow(clamp(u, 0, 1), exponent) * brightness;
    const p = shadowWeight(Math.min(u, 1));
    const q = highlightWeight(Math.min(u, 1));
    for (let c = 0; c < 3; c++) {
      curve[c][i] = clamp(u + shadowTint[c] * p + highlightTint[c] * q, 0, 1);
    }
  }

  // The screen's ramps must never fall; a steep tint or a dark shadow push could make
  // one dip, so flatten any dip to the level before it.
  for (const ch of curve) {
    for (let i = 1; i < 256; i++) if (ch[i] < ch[i - 1]) ch[i] = ch[i - 1];
  }
  return curve;
}
