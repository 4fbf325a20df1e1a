import { LOOK_DEFAULTS } from '../data/lookDefaults';
import type { Look } from '../types/config';
import { clamp, roundHalfUp } from './numbers';

/** A look as it may arrive: the fields that have a missing-value rule may be absent. */
export type LookInput =
  Pick<Look, 'saturation' | 'brightness' | 'contrast' | 'red' | 'green' | 'blue'>
  & Partial<Look>;

const MINUS = '\u2212';

export function withLookDefaults(partial: Partial<Look>): Look {
  return { ...LOOK_DEFAULTS, ...partial };
}

export function roundSigned(x: number): number {
  return clamp(roundHalfUp(x), -100, 100);
}

/** A new look in the neutral look's key order, every field rounded and in range. */
export function normalizeLook(look: LookInput): Look {
  const v = look.vibrance;
  return {
    saturation: clamp(roundHalfUp(look.saturation), 0, 300),
    vibrance: v === null || v === undefined ? null : clamp(roundHalfUp(v), 50, 200),
    brightness: clamp(roundHalfUp(look.brightness), -50, 50),
    contrast: clamp(roundHalfUp(look.contrast), 50, 150),
    gamma: clamp(roundHalfUp(look.gamma ?? 100), 50, 250),
    temperature: roundSigned(look.temperature ?? 0),
    highlights: roundSigned(look.highlights ?? 0),
    shadows: roundSigned(look.shadows ?? 0),
    blacks: roundSigned(look.blacks ?? 0),
    whites: roundSigned(look.whites ?? 0),
    shadowTint: roundSigned(look.shadowTint ?? 0),
    highlightTint: roundSigned(look.highlightTint ?? 0),
    red: clamp(roundHalfUp(look.red), 50, 150),
    green: clamp(roundHalfUp(look.green), 50, 150),
    blue: clamp(roundHalfUp(look.blue), 50, 150),
  };
}

export function looksEqual(a: LookInput, b: LookInput): boolean {
  const na = normalizeLook(a);
  const nb = normalizeLook(b);
  return (Object.keys(na) as (keyof Look)[]).every((k) => na[k] === nb[k]);
}

export function plusSigned(x: number): string {
  return x > 0 ? `+${x}` : String(x);
}

/** A short line such as "Vibrance 120 · Temp −15 · Gamma 1.10": at most three items. */
export function lookSummary(look: Partial<Look>): string {
  const items: string[] = [];
  if (look.vibrance !== null && look.vibrance !== undefined) items.push(`Vibrance ${look.vibrance}`);
  items.push(`Temp ${plusSigned(look.temperature ?? 0).replace('-', MINUS)}`);
  const gamma = look.gamma ?? 100;
  if (gamma !== 100) items.push(`Gamma ${(gamma / 100).toFixed(2)}`);
  if (look.contrast !== undefined && look.contrast !== 100) items.push(`Contrast ${look.contrast}%`);
  const shadows = look.shadows ?? 0;
  if (shadows !== 0) items.push(`Shadows ${plusSigned(shadows)}`);
  return items.slice(0, 3).join(' \u00b7 ');
}

/** "+7", "−7" (with the minus sign) or "0". */
export function formatSigned(v: number): string {
  if (v > 0) return `+${v}`;
  if (v < 0) return `${MINUS}${-v}`;
  return '0';
}

/**
 * A look that came from outside the page (the settings file by hand, a look code) with
 * every field a number of its own: a missing or non-numeric field takes its neutral
 * value, so that it is never shown or sent as null. A vibrance that is no number is null,
 * which is its neutral value.
 */
export function completeLook(look: Partial<Record<keyof Look, unknown>> | null | undefined): Look {
  const out = { ...LOOK_DEFAULTS };
  for (const k of Object.keys(LOOK_DEFAULTS) as (keyof Look)[]) {
    const v = look?.[k];
    if (typeof v === 'number' && Number.isFinite(v)) (out as Record<keyof Look, number | null>)[k] = v;
  }
  return out;
}
