// A move along one axis: brighter, richer, warmer and the rest, as steps on a working look.
import { KIND_COLOR_FACTOR } from './data/lookWords';
import { byStrength, roundTo5, shrinkTowardZero } from './lookSteps';
import type { Look } from '../types/config';
import type { Kind, LookOp, Strength } from './types';

type Move = Extract<LookOp, { t: 'move' }>;

/** More colour: saturation towards the kind's target, vibrance towards its own, a little contrast. */
export function addRicherColors(w: Look, n: Strength, kind: Kind, fresh: boolean): void {
  const by = (a: number, b: number, c: number) => byStrength(n, a, b, c);
  const target = roundTo5(Math.min(300, by(140, 190, 255) * KIND_COLOR_FACTOR[kind]));
  w.saturation = fresh || w.saturation < target - 10 ? target : w.saturation + by(20, 35, 60);
  const vibrance = by(65, 85, 125);
  w.vibrance = w.vibrance === null || w.vibrance < vibrance - 5 ? vibrance : w.vibrance + by(5, 10, 20);
  w.contrast = Math.max(w.contrast, by(103, 105, 108));
}

/** Less colour: a strong saturation shrinks by a share of what it has above 100. */
function lessColor(w: Look, n: Strength): void {
  const by = (a: number, b: number, c: number) => byStrength(n, a, b, c);
  const t = by(0.2, 0.4, 0.65);
  w.saturation = w.saturation > 110
    ? roundTo5(Math.min(w.saturation - 10, 100 + (w.saturation - 100) * (1 - t)))
    : w.saturation - by(10, 20, 35);
  if (w.vibrance === null) return;
  w.vibrance = w.vibrance > 100
    ? Math.max(80, w.vibrance - by(15, 30, 50))
    : Math.max(50, w.vibrance - by(5, 12, 25));
}

// Brighter and darker are not mirror images: lifting leans on gamma, darkening on brightness.
function lighter(w: Look, n: Strength): void {
  const by = (a: number, b: number, c: number) => byStrength(n, a, b, c);
  w.gamma += by(9, 18, 32);
  w.brightness += by(2, 5, 9);
  w.shadows += by(4, 10, 18);
  if (w.blacks > 0) w.blacks = shrinkTowardZero(w.blacks, by(4, 8, 14));
  if (w.highlights < 0 && n >= 2) w.highlights = shrinkTowardZero(w.highlights, 8);
}

function darker(w: Look, n: Strength): void {
  const by = (a: number, b: number, c: number) => byStrength(n, a, b, c);
  w.gamma -= by(9, 17, 28);
  w.brightness -= by(3, 8, 15);
  if (w.shadows > 0) w.shadows = shrinkTowardZero(w.shadows, by(8, 18, 34));
  else w.shadows -= by(0, 5, 12);
  if (w.blacks < 0) w.blacks = shrinkTowardZero(w.blacks, 8);
}

export function applyMove(w: Look, op: Move, kind: Kind, fresh: boolean): void {
  const { d, n } = op;
  // A step that goes with the direction of the move.
  const step = (a: number, b: number, c: number) => d * byStrength(n, a, b, c);
  switch (op.a) {
    case 'light':
      if (d > 0) lighter(w, n);
      else darker(w, n);
      return;
    case 'night':
      w.shadows += step(14, 26, 42);
      w.gamma += step(3, 8, 15);
      w.blacks -= step(2, 6, 10);
      return;
    case 'color':
      if (d > 0) addRicherColors(w, n, kind, fresh);
      else lessColor(w, n);
      return;
    case 'contrast':
      w.contrast += step(4, 8, 15);
      return;
    case 'blacks':
      w.blacks += step(10, 22, 40);
      return;
    case 'glare':
      w.highlights += step(12, 24, 42);
      w.whites += step(6, 14, 26);
      return;
    case 'warmth':
      w.temperature += step(10, 20, 34);
      return;
    case 'red':
    case 'green':
    case 'blue':
      w[op.a] += step(5, 10, 18);
      return;
    case 'pink':
      w.green -= step(4, 8, 14);
      w.red += step(2, 4, 7);
      return;
    case 'purple':
      w.green -= step(4, 8, 14);
      w.blue += step(3, 6, 10);
      w.red += step(1, 3, 5);
      return;
    case 'teal':
      w.red -= step(4, 8, 14);
      return;
  }
}
