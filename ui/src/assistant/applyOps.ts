// A request's changes turned into a new look, within the game's rules; and the blend that eases
// a change back.
import { LOOK_DEFAULTS, LOOK_FIELDS, LOOK_RANGES } from '../data/lookDefaults';
import { looksEqual } from '../lib/look';
import type { Look } from '../types/config';
import { finishLook } from './lookSteps';
import { applyMove } from './moves';
import { applyStyle } from './styles';
import { TO_THE_BOTTOM, TO_THE_TOP, type GameProfile, type LookOp } from './types';

export interface OpsResult {
  look: Look;
  /** The game's night-lift cap changed the look. */
  capped: boolean;
}

const ORDER: Record<LookOp['t'], number> = { style: 0, move: 1, set: 2 };

function applySet(w: Look, op: Extract<LookOp, { t: 'set' }>): void {
  const base = w[op.f] ?? 100;
  let value: number;
  if (op.v === TO_THE_TOP) value = TO_THE_TOP;
  else if (op.v === TO_THE_BOTTOM) value = LOOK_RANGES[op.f].min;
  else value = op.by ? base + op.v : op.v;
  w[op.f] = value;
}

/** A game whose makers call lifting the night unfair keeps its darkness, whatever was asked. */
function nightLiftCap(look: Look): Look {
  return {
    ...look,
    gamma: Math.min(look.gamma, 100),
    brightness: Math.min(look.brightness, 0),
    shadows: Math.min(look.shadows, 0),
    blacks: Math.max(look.blacks, 0),
  };
}

/**
 * The look that the ops make of the current look (or of the neutral look when fresh). Styles
 * run first, then moves, then settings, each on the values the earlier ones left; clamping
 * waits until all have run.
 */
export function applyOps(current: Look, ops: readonly LookOp[], game: GameProfile | null,
  fresh: boolean): OpsResult {
  const w: Look = { ...(fresh ? LOOK_DEFAULTS : current) };
  const kind = game?.kind ?? 'general';
  const traits = game?.traits ?? [];
  const keepSaturation = !fresh && ops.some((op) => op.t === 'move' && op.a === 'color' && op.d > 0);
  const ordered = [...ops].sort((a, b) => ORDER[a.t] - ORDER[b.t]);
  for (const op of ordered) {
    if (op.t === 'style') {
      applyStyle(w, op.s, {
        n: op.n, kind, fresh, keepSaturation, traits, previousSaturation: current.saturation,
      });
    } else if (op.t === 'move') {
      applyMove(w, op, kind, fresh);
    } else {
      applySet(w, op);
    }
  }
  const look = finishLook(w);
  if (!game?.noNightLift) return { look, capped: false };
  const capped = nightLiftCap(look);
  return { look: capped, capped: !looksEqual(capped, look) };
}

/** Part of the way from one look to another; a vibrance left unset on both stays unset. */
export function blendLooks(from: Look, to: Look, fraction: number): Look {
  const out = { ...LOOK_DEFAULTS } as Record<keyof Look, number | null>;
  for (const field of LOOK_FIELDS) {
    const a = from[field];
    const b = to[field];
    out[field] = a === null && b === null ? null : (a ?? 50) + ((b ?? 50) - (a ?? 50)) * fraction;
  }
  return finishLook(out as Look);
}
