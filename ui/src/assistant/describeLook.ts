// Looks and changes in words: the change bullets under a preview, the lines of a look summary,
// and phrases such as "a bit brighter and more cinematic".
import { LOOK_DEFAULTS } from '../data/lookDefaults';
import { formatSigned } from '../lib/look';
import type { Look } from '../types/config';
import { LOOK_FIELD_INFO, MOVE_WORDS, STYLE_WORDS, type ReadOut } from './data/lookWords';
import type { LookOp } from './types';

/** "a", "a and b", "a, b and c". */
export function joinAnd(items: readonly string[]): string {
  if (items.length <= 1) return items[0] ?? '';
  return `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`;
}

function readOut(value: number, how: ReadOut): string {
  switch (how) {
    case 'percent': return `${value}%`;
    case 'gamma': return (value / 100).toFixed(2);
    case 'brightness': return `${100 + value}%`;
    case 'signed': return formatSigned(value);
  }
}

function phraseOf(op: LookOp): string | null {
  if (op.t === 'style') return STYLE_WORDS[op.s];
  if (op.t === 'set') return null;
  const prefix = op.n === 1 ? 'a bit ' : op.n === 3 && op.a === 'light' ? 'a lot ' : '';
  return prefix + MOVE_WORDS[op.a][op.d > 0 ? 0 : 1];
}

/** The ops as one phrase, each phrase once; empty when none gives a phrase. */
export function describeOps(ops: readonly LookOp[]): string {
  const phrases = ops.map(phraseOf).filter((p): p is string => p !== null);
  return joinAnd([...new Set(phrases)]);
}

/** "Saturation 150%", "Gamma 1.10" and so on for every field away from neutral. */
export function currentLookLines(look: Look): string[] {
  return LOOK_FIELD_INFO.flatMap(({ field, label, readOut: how }) => {
    const value = look[field];
    return value === null || value === LOOK_DEFAULTS[field] ? [] : [`${label} ${readOut(value, how)}`];
  });
}

/** One bullet per changed field: "Saturation 100% → 190%: stronger colors". */
export function changeBullets(from: Look, to: Look): string[] {
  return LOOK_FIELD_INFO.flatMap(({ field, label, readOut: how, rise, fall }) => {
    const was = from[field] ?? 50;
    const now = to[field] ?? 50;
    if (was === now) return [];
    return [`${label} ${readOut(was, how)} \u2192 ${readOut(now, how)}: ${now > was ? rise : fall}`];
  });
}
