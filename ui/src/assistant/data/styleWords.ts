// The named looks that a clause can ask for, tried in this order.
import type { Style } from '../types';

/**
 * Visibility is named in four forms: a spotting verb, optionally a determiner, then a target
 * (see the enemies); a target and later in the clause a word of standing out (players pop);
 * pop or highlight and later enemies or players; or one of its own words (competitive).
 */
export const VISIBILITY_FORMS = {
  spot: {
    verbs: ['see', 'spot', 'find', 'notice', 'track'],
    determiners: ['the', 'my', 'all', 'any'],
    targets: [
      'enemy', 'enemies', 'people', 'player(s)', 'target(s)', 'opponent(s)', 'anyone', 'head(s)',
    ],
  },
  standOut: {
    who: ['enemy', 'enemies', 'people', 'players', 'targets'],
    then: ['pop', 'stand out', 'visible', 'clear', 'clearer', 'easier', 'hard', 'blend…', 'see', 'spot'],
  },
  pop: {
    verbs: ['pop', 'highlight'],
    then: ['enemies', 'players'],
  },
  words: [
    'visibility', 'competitive', 'comp', 'ranked', 'esport(s)', 'pro', 'pvp', 'tryhard', 'sweaty',
    'aim', 'advantage', 'clarity', 'clearer', 'clear',
  ],
} as const;

export const STYLE_PATTERNS: readonly (readonly [Style, readonly string[]])[] = [
  ['bw', [
    'black and white', 'black & white', 'black n white', 'grayscale', 'monochrome', 'noir',
    'no color(s)', 'colorless',
  ]],
  ['visibility', VISIBILITY_FORMS.words],
  ['washed', [
    'washed', 'washed out', 'foggy', 'fog', 'hazy', 'haze', 'milky', 'faded',
  ]],
  ['muddy', ['muddy', 'mushy', 'messy', 'smeared', 'smudg…', 'oversharp', 'blotchy']],
  ['horror', ['horror', 'scary', 'creepy', 'spooky', 'eerie']],
  ['cinematic', [
    'cinematic', 'cinema', 'movie', 'film', 'filmic', 'moody', 'dramatic', 'aesthetic', 'epic',
    'teal and orange',
  ]],
  ['neon', ['neon', 'cyberpunk', 'synthwave', 'rave']],
  ['vintage', [
    'vintage', 'retro', 'old school', 'oldschool', 'old movie', 'sepia', 'nostalgic', '90s', '80s',
  ]],
  ['anime', ['anime', 'cartoon', 'cartoony', 'cel shaded', 'celshaded', 'comic']],
  ['soft', ['soft', 'dreamy', 'pastel', 'gentle', 'calm', 'chill', 'relaxing', 'cozy']],
  ['eyes', [
    'eye strain', 'eyestrain', 'eye(s)', 'headache(s)', 'night mode', 'nightmode', 'blue light',
    'bluelight', 'comfortable', 'easy on',
  ]],
  ['hdr', [
    'hdr', 'oled', 'next gen', 'nextgen', 'ray tracing', 'raytracing', 'ultra graphics',
    'better graphics', 'crisp', 'sharp', 'sharper', 'blurry', 'blur',
  ]],
  ['sunny', ['sunny', 'summer', 'tropical', 'beach', 'golden hour']],
  ['winter', ['winter', 'frosty', 'arctic', 'frozen']],
  ['natural', [
    'natural', 'naturally', 'realistic', 'realism', 'real life', 'accurate', 'lifelike',
    'subtle look', 'not fake', 'less fake', 'look fake', 'looks fake', 'too fake', 'unrealistic',
    'artificial',
  ]],
];
