// The small arithmetic that look changes are made of.
import { LOOK_DEFAULTS, LOOK_FIELDS } from '../data/lookDefaults';
import { normalizeLook } from '../lib/look';
import { roundHalfUp } from '../lib/numbers';
import type { Look } from '../types/config';
import type { Strength } from './types';

/** The step for a little, normal or a lot. */
export function byStrength(n: Strength, a: number, b: number, c: number): number {
  return n === 1 ? a : n === 2 ? b : c;
}

/** The nearest multiple of 5, halves going up: 147 gives 145, 199.5 gives 200. */
export function roundTo5(x: number): number {
  return roundHalfUp(x / 5) * 5;
}

/** 0 when x is within k of 0, else x moved k closer to 0. */
export function shrinkTowardZero(x: number, k: number): number {
  if (Math.abs(x) <= k) return 0;
  return x > 0 ? x - k : x + k;
}

/**
 * The look as it leaves the assistant: every field rounded and in range, and a value that the
 * maths made NaN or infinite back at its neutral value, so that no look out of range is stored.
 */
export function finishLook(look: Look): Look {
  const sound: Look = { ...look };
  for (const field of LOOK_FIELDS) {
    const v = sound[field];
    if (v !== null && !Number.isFinite(v)) (sound as Record<keyof Look, number | null>)[field] = LOOK_DEFAULTS[field];
  }
  return normalizeLook(sound);
}
