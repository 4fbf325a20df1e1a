import { DARK_TINTS } from '../data/darkTints';
import type { BoostLook } from '../types/config';
import { normalizeLook, type LookInput } from './look';
import { gainMatrix, identityMatrix, multiplyMatrix, saturationMatrix, type Matrix } from './matrix';
import { clamp } from './numbers';

/** Warm raises red and lowers blue; cool lowers red and raises blue. */
export function temperatureGains(temperature: number): [number, number, number] {
  const t = clamp(temperature, -100, 100) / 100;
  return t >= 0
    ? [1 + 0.1 * t, 1 + 0.01 * t, 1 - 0.28 * t]
    : [1 + 0.22 * t, 1 + 0.02 * t, 1 - 0.1 * t];
}

/** Vibrance above 100 adds saturation of its own, up to 1.75 at 200. */
export function vibranceBoost(vibrance: number | null): number {
  if (vibrance === null || vibrance <= 100) return 1;
  return 1 + ((Math.min(vibrance, 200) - 100) / 100) * 0.75;
}

/**
 * Stands in for the graphics driver's digital vibrance, which the real screen applies
 * over 50..100 but a preview has to imitate as extra saturation.
 */
export function vibranceDriverFactor(vibrance: number | null): number {
  if (vibrance === null) return 1;
  return 1 + ((clamp(vibrance, 50, 100) - 50) / 50) * 0.6;
}

/** Saturation first, then temperature and channel gains, then contrast around mid-grey. */
export function lookMatrix(look: LookInput): Matrix {
  const n = normalizeLook(look);
  const k = (n.saturation / 100) * vibranceBoost(n.vibrance) * vibranceDriverFactor(n.vibrance);
  const s = saturationMatrix(k);
  const g = temperatureGains(n.temperature);
  const d = gainMatrix([(g[0] * n.red) / 100, (g[1] * n.green) / 100, (g[2] * n.blue) / 100]);
  const c = n.contrast / 100;
  const contrast = gainMatrix([c, c, c]);
  for (let ch = 0; ch < 3; ch++) contrast[4][ch] = 0.5 * (1 - c);
  return multiplyMatrix(multiplyMatrix(s, d), contrast);
}

export function boostGain(strength: number): number {
  return 1 + (clamp(strength, 1, 100) / 100) * 7;
}

export function boostBlack(black: number): number {
  return (clamp(black, 0, 100) / 100) * 0.06;
}

/** The input level that the boost turns into full white. */
export function boostWhitePoint(setup: Pick<BoostLook, 'strength' | 'black'>): number {
  return Math.min(1, boostBlack(setup.black) + 1 / boostGain(setup.strength));
}

/** Output = (input − black) × gain × tint gain, with colours drained unless the tint is clear. */
export function boostMatrix(setup: Pick<BoostLook, 'tint' | 'strength' | 'black'>): Matrix {
  const g = boostGain(setup.strength);
  const b = boostBlack(setup.black);
  const t = DARK_TINTS.find((tint) => tint.id === setup.tint)?.gains ?? [1, 1, 1];
  const base = setup.tint === 'clear' ? identityMatrix() : saturationMatrix(0.3);
  const gm = identityMatrix();
  for (let c = 0; c < 3; c++) {
    gm[c][c] = g * t[c];
    gm[4][c] = -b * g * t[c];
  }
  return multiplyMatrix(base, gm);
}

/**
 * The matrix a preview draws with. Under a boost that does not keep colours the look's
 * own colours are not shown at all, as on the real screen.
 */
export function previewMatrix(look: LookInput, setup?: BoostLook | null): Matrix {
  const l = lookMatrix(look);
  if (!setup) return l;
  const boost = boostMatrix(setup);
  return setup.keepColors ? multiplyMatrix(boost, l) : boost;
}
