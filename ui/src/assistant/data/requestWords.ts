// The word tables of request understanding. An entry ending in "…" stands for any word that
// begins so; one ending in "(s)" is meant with or without a final s.
import type { SetField } from '../types';

/** Words that "to", "2" or "tu" before them turns into "too": "to dark" is "too dark". */
export const TOO_ADJECTIVES: readonly string[] = [
  'dark', 'darker', 'bright', 'brighter', 'dim', 'light', 'colorful', 'saturated', 'vivid',
  'vibrant', 'much', 'strong', 'warm', 'cold', 'cool', 'yellow', 'orange', 'blue', 'green', 'red',
  'pink', 'purple', 'gray', 'dull', 'washed', 'contrasty', 'neon', 'high', 'low', 'foggy', 'harsh',
  'pale', 'intense', 'blurry', 'flat', 'hazy', 'muddy',
];

/** The words that name a look field in explicit settings. */
export const FIELD_WORDS: readonly (readonly [SetField, readonly string[]])[] = [
  ['saturation', ['saturation', 'saturate', 'sat']],
  ['vibrance', ['vibrance', 'vibrancy', 'digital vibrance']],
  ['brightness', ['brightness']],
  ['contrast', ['contrast']],
  ['gamma', ['gamma']],
  ['temperature', ['temperature', 'temp', 'warmth']],
  ['shadows', ['shadow(s)']],
  ['highlights', ['highlight(s)']],
  ['blacks', ['blacks']],
  ['whites', ['whites']],
  ['red', ['red']],
  ['green', ['green']],
  ['blue', ['blue']],
];

/** Colour words rewritten to a base colour word, row by row in this order. */
export const COLOR_SYNONYMS: readonly (readonly [string, readonly string[]])[] = [
  ['orange', [
    'gold', 'amber', 'honey', 'bronze', 'copper', 'peach', 'tan', 'brown', 'beige', 'apricot',
    'caramel',
  ]],
  ['red', [
    'crimson', 'scarlet', 'ruby', 'maroon', 'burgundy', 'cherry', 'blood red', 'brick',
  ]],
  ['purple', [
    'lavender', 'lilac', 'indigo', 'plum', 'mauve', 'amethyst', 'grape',
  ]],
  ['pink', [
    'rose', 'fuchsia', 'coral', 'salmon', 'bubblegum', 'hot pink',
  ]],
  ['green', [
    'lime', 'mint', 'olive', 'emerald', 'jade', 'forest green', 'sage',
  ]],
  ['blue', [
    'navy', 'azure', 'cobalt', 'sapphire', 'sky blue', 'baby blue', 'ocean blue',
  ]],
  ['teal', [
    'turquoise', 'aqua', 'aquamarine',
  ]],
];

export const LESS_WORDS: readonly string[] = [
  'less', 'reduce', 'lower', 'decrease', 'down', 'drop', 'cut', 'remove', 'weaker', 'softer',
  'get rid', 'no more', 'kill', 'hate', 'minus', 'no', 'without', 'lose', 'take away', 'fewer',
];

export const MORE_WORDS: readonly string[] = [
  'more', 'increase', 'raise', 'boost', 'up', 'higher', 'add', 'stronger', 'crank', 'extra',
  'pump', 'bring out', 'deeper', 'better', 'enhance', 'bump', 'lift', 'max',
];

export const REQUEST_WORDS: readonly string[] = [
  'make', 'want', 'wanna', 'need', 'should', 'give', 'go', 'get', 'turn', 'set', 'can you',
  'can u', 'could you', 'please', 'pls', 'plz', 'lets', 'prefer', 'like it', 'try', 'keep it',
  'bit of', 'some', 'add',
];

/** A clause that opens with fillers and then an opener describes the picture. */
export const DESCRIPTION_START = {
  fillers: [
    'but', 'and', 'ok', 'okay', 'bro', 'wtf', 'no', 'now', 'nah', 'yo', 'man', 'hmm', 'yeah',
    'omg', 'lol',
  ],
  openers: [
    'its', 'it', 'this', 'thats', 'that', 'look', 'looks', 'everything', 'the', 'my', 'still',
    'why', 'whys', 'color', 'colors', 'game', 'screen', 'picture', 'image', 'now', 'so', 'way',
    'kinda', 'bit', 'a bit', 'a little', 'there', 'somehow', 'im', 'i think', 'i feel', 'seems',
    'feels', 'got', 'became',
  ],
} as const;
