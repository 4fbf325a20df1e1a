// The named looks a request can ask for, and what a game's or map's picture traits add to the
// best look for it.
import { roundHalfUp } from '../lib/numbers';
import type { Look } from '../types/config';
import { byStrength, roundTo5 } from './lookSteps';
import { addRicherColors } from './moves';
import type { Kind, Strength, Style, Trait } from './types';

export interface StyleContext {
  n: Strength;
  kind: Kind;
  fresh: boolean;
  /** A colour move in the same request decides saturation, so a style leaves it alone. */
  keepSaturation: boolean;
  traits: readonly Trait[];
  /** The saturation of the look the request started from. */
  previousSaturation: number;
}

export function applyTrait(w: Look, trait: Trait): void {
  switch (trait) {
    case 'green': w.shadows += 8; w.contrast += 2; w.saturation -= 10; return;
    case 'sandy': w.temperature -= 7; w.highlights -= 8; return;
    case 'snow': w.highlights -= 18; w.whites -= 8; w.contrast += 3; return;
    case 'dark': w.shadows += 14; w.gamma += 6; return;
    case 'drab': w.saturation += 20; w.contrast += 2; return;
    case 'neon': w.saturation -= 15; w.highlights -= 6; return;
    case 'colorful': w.saturation -= 5; return;
    case 'pixel': w.saturation += 5; return;
    case 'foggy': w.contrast += 6; w.blacks += 6; return;
    case 'bright': w.highlights -= 9; return;
    case 'warm': w.temperature -= 6; return;
    case 'cool': w.temperature += 7; return;
    case 'city': w.contrast += 3; return;
    case 'water': w.highlights -= 7; return;
    case 'space': w.blacks += 4; return;
    case 'mono': w.saturation = 100; w.vibrance = 50; w.contrast += 6; return;
  }
}

/** Good settings for the game at hand: richer colours, then the kind's and the traits' touches. */
function applyBest(w: Look, c: StyleContext): void {
  const vivid = c.kind === 'racing' || c.kind === 'vivid'
    || c.traits.includes('colorful') || c.traits.includes('neon');
  addRicherColors(w, vivid ? (c.n === 3 ? 2 : 1) : c.n, c.kind, c.fresh);
  if (c.kind === 'tactical') {
    w.contrast = Math.max(w.contrast, 107);
    w.highlights -= 6;
    w.shadows += 6;
  }
  if (c.kind === 'racing') w.highlights -= 8;
  if (c.kind === 'dark' && c.traits.length === 0) {
    w.shadows += 14;
    w.gamma += 6;
  }
  if (vivid) w.saturation = Math.max(w.saturation, 145);
  for (const trait of c.traits) applyTrait(w, trait);
  // A new best look meets a stronger existing look halfway.
  if (c.previousSaturation > w.saturation && !c.traits.includes('mono')) {
    w.saturation = (w.saturation + c.previousSaturation) / 2;
  }
  w.saturation = roundTo5(w.saturation);
}

export function applyStyle(w: Look, style: Style, c: StyleContext): void {
  const by = (a: number, b: number, d: number) => byStrength(c.n, a, b, d);
  const setSaturation = (s: number) => {
    if (!c.keepSaturation) w.saturation = s;
  };
  const vibranceAtLeast = (x: number) => {
    w.vibrance = Math.max(w.vibrance ?? 0, x);
  };
  switch (style) {
    case 'best':
      applyBest(w, c);
      return;
    case 'natural': {
      const start = w.saturation === 100 ? 125 : w.saturation;
      setSaturation(roundTo5(Math.max(110, Math.min(start, by(130, 125, 115)))));
      w.vibrance = 60;
      w.contrast = Math.min(105, Math.max(100, w.contrast));
      w.temperature = roundHalfUp(w.temperature * 0.3);
      w.shadowTint = roundHalfUp(w.shadowTint * 0.3);
      w.highlightTint = roundHalfUp(w.highlightTint * 0.3);
      w.red = w.green = w.blue = 100;
      return;
    }
    case 'visibility':
      w.saturation = Math.max(w.saturation, 155);
      vibranceAtLeast(75);
      w.contrast = Math.max(w.contrast + 2, by(105, 107, 110));
      w.highlights = Math.min(w.highlights, -10);
      w.shadows = Math.max(w.shadows + 6, by(10, 16, 24));
      w.gamma = Math.max(w.gamma, 104);
      w.blacks = Math.min(w.blacks, 0);
      return;
    case 'cinematic':
      if (c.fresh) setSaturation(120);
      w.contrast = Math.max(w.contrast, by(108, 112, 116));
      w.blacks = Math.max(w.blacks, by(5, 10, 18));
      w.shadowTint = -by(12, 24, 40);
      w.highlightTint = by(10, 20, 34);
      return;
    case 'bw':
      w.saturation = 0;
      w.vibrance = 50;
      w.contrast = Math.max(w.contrast, 112);
      return;
    case 'neon':
      w.saturation = Math.max(w.saturation + 20, 250);
      vibranceAtLeast(130);
      w.contrast = Math.max(w.contrast, 114);
      w.blacks = Math.max(w.blacks, 14);
      w.shadowTint = -30;
      w.blue += 6;
      return;
    case 'vintage':
      setSaturation(80);
      w.vibrance = 50;
      w.temperature = 34;
      w.contrast = 94;
      w.blacks = -18;
      w.highlightTint = 24;
      return;
    case 'anime':
      w.saturation = Math.max(w.saturation, 195);
      vibranceAtLeast(90);
      w.contrast = Math.max(w.contrast, 104);
      w.gamma = Math.max(w.gamma, 108);
      w.shadows = Math.max(w.shadows, 14);
      return;
    case 'horror':
      setSaturation(75);
      w.vibrance = 50;
      w.gamma = Math.min(w.gamma, 88);
      w.brightness = Math.min(w.brightness, -5);
      w.contrast = Math.max(w.contrast, 110);
      w.temperature = -18;
      w.blacks = Math.max(w.blacks, 8);
      return;
    case 'soft':
      if (c.fresh) setSaturation(115);
      w.contrast = Math.min(w.contrast, 100) - by(4, 7, 12);
      w.highlights = Math.min(w.highlights, -14);
      w.shadows = Math.max(w.shadows, 12);
      w.temperature += 6;
      return;
    case 'eyes':
      w.temperature = Math.max(w.temperature + 14, 26);
      w.highlights = Math.min(w.highlights - 8, -20);
      w.whites = Math.min(w.whites, -16);
      w.brightness = Math.min(w.brightness, 0) - 5;
      return;
    case 'hdr':
      if (c.fresh) setSaturation(145);
      vibranceAtLeast(75);
      w.contrast = Math.max(w.contrast + 4, 110);
      w.blacks = Math.max(w.blacks, 8);
      w.highlights = Math.max(w.highlights, 10);
      w.shadows = Math.max(w.shadows, 8);
      return;
    case 'sunny':
      w.saturation = Math.max(w.saturation, 165);
      vibranceAtLeast(75);
      w.temperature = Math.max(w.temperature + 10, 22);
      w.gamma = Math.max(w.gamma, 108);
      w.brightness = Math.max(w.brightness, 3);
      return;
    case 'winter':
      if (c.fresh) setSaturation(115);
      w.temperature = Math.min(w.temperature - 10, -30);
      w.contrast = Math.max(w.contrast, 106);
      return;
    case 'washed':
      w.contrast = Math.max(w.contrast + by(4, 7, 12), 106);
      w.blacks = Math.max(w.blacks, 0) + by(6, 12, 20);
      w.saturation = w.saturation < 150 ? 165 : w.saturation + 15;
      vibranceAtLeast(75);
      if (w.gamma > 108) w.gamma -= 8;
      return;
    case 'muddy':
      if (w.saturation > 170) w.saturation = roundTo5(100 + (w.saturation - 100) * 0.7);
      w.contrast = w.contrast > 112 ? 106 : Math.max(w.contrast, 104);
      w.gamma = Math.max(w.gamma, 104);
      w.shadows = Math.max(w.shadows, 10);
      w.blacks = Math.min(w.blacks, 4);
      w.shadowTint = w.highlightTint = 0;
      w.temperature = roundHalfUp(w.temperature / 2);
      return;
  }
}
