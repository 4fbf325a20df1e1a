// How strongly a text asks for its change: 1 a little, 2 normal, 3 a lot.
import { padded } from './names';
import type { Strength } from './types';
import { has, tableTest } from './words';

export const LITTLE_WORDS = [
  'bit', 'slightly', 'little', 'touch', 'kinda', 'small', 'tiny', 'subtle', 'gently', 'somewhat',
  'not too much', 'barely',
];
const LITTLE = tableTest(LITTLE_WORDS);
export const A_LOT_WORDS = [
  'super', 'very', 'really', 'way', 'much', 'alot', 'extremely', 'max', 'maximum', 'insane',
  'insanely', 'crazy', 'ultra', 'far', 'hella', 'fully', 'completely', 'mega', 'extra',
  'as possible', 'af', 'pitch', 'so', 'absolutely', 'heavily', 'most', 'fucking', 'damn', 'ass',
];
const A_LOT = tableTest(A_LOT_WORDS);
// A percentage next to one of these fields is a setting of that field, not a strength.
const PERCENT_FIELDS = tableTest(['saturation', 'vibrance', 'contrast', 'brightness', 'gamma']);
const PERCENTAGE = /(?<![0-9.])([0-9]+(?:\.[0-9]+)?) ?%/;

export function amountOf(message: string): Strength {
  const text = padded(message);
  if (has(text, LITTLE)) return 1;
  const percent = has(text, PERCENT_FIELDS) ? null : PERCENTAGE.exec(text);
  if (percent) {
    const value = Number(percent[1]);
    return value <= 10 ? 1 : value <= 30 ? 2 : 3;
  }
  return has(text, A_LOT) ? 3 : 2;
}

/** A number with a percent sign, with or without a blank between them. */
export function hasPercentage(text: string): boolean {
  return PERCENTAGE.test(text);
}
