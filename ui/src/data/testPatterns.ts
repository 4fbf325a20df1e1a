// The Monitor page's test patterns: the black-level steps, the ramp and the colour bars.
import { roundHalfUp } from '../lib/numbers';

export interface BlackStep {
  /** Percent of white, 0 to 10. */
  percent: number;
  grey: string;
  /** Dark labels on the darkest squares, lighter ones from 6% on. */
  labelColor: string;
}

export const BLACK_STEPS: readonly BlackStep[] = Array.from({ length: 11 }, (_, t) => {
  const n = roundHalfUp((t * 255) / 100);
  return { percent: t, grey: `rgb(${n}, ${n}, ${n})`, labelColor: t < 6 ? '#444' : '#777' };
});

export const RAMP_BACKGROUND = 'linear-gradient(90deg, #000, #fff)';

/** Each bar runs from mid grey at the left to its colour at the right. */
export const COLOR_BARS: readonly string[] = ['#ff0000', '#00ff00', '#0000ff', '#ffcc00', '#00e0ff', '#ff40c0']
  .map((c) => `linear-gradient(90deg, #808080, ${c})`);
