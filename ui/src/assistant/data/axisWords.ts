// The axes that plain words move, tried in this order. Up words move an axis by +1 and down
// words by -1; a noun word names it without a direction. A bad word is an up or down word that,
// in a description of the picture, is itself the complaint; it is looked for inside the word
// found, and "any" makes every up or down word of the axis bad.
import type { MoveAxis } from '../types';

export interface AxisWords {
  axis: MoveAxis;
  up: readonly string[];
  down: readonly string[];
  nouns: readonly string[];
  bad: readonly string[] | 'any';
}

export const AXES: readonly AxisWords[] = [
  {
    axis: 'warmth',
    up: [
      'warm', 'warmer', 'golden', 'sunset', 'yellow', 'yellower', 'yellowish', 'orange', 'hot',
      'sepia',
    ],
    down: ['cool', 'cooler', 'cold', 'colder', 'icy', 'bluish'],
    nouns: ['temperature', 'temp', 'warmth'],
    bad: ['yellow', 'orange', 'cold', 'bluish'],
  },
  {
    axis: 'contrast',
    up: ['contrasty', 'punchy', 'punchier', 'punch', 'harsh', 'harsher'],
    down: ['flat', 'flatter'],
    nouns: ['contrast'],
    bad: ['flat', 'harsh'],
  },
  {
    axis: 'color',
    up: [
      'colorful', 'vivid', 'vibrant', 'vibrance', 'saturated', 'saturate', 'oversaturated', 'pop',
      'pops', 'popping', 'rich', 'richer', 'juicy', 'lively', 'rainbow', 'intense', 'exposed',
    ],
    down: [
      'dull', 'duller', 'gray', 'grayer', 'pale', 'bland', 'lifeless', 'boring', 'desaturate',
      'desaturated', 'undersaturated', 'muted', 'colorless', 'ugly',
    ],
    nouns: ['color(s)', 'saturation', 'vibrancy'],
    bad: ['dull', 'gray', 'pale', 'bland', 'lifeless', 'boring', 'desatur', 'undersat', 'oversat', 'muted', 'ugly'],
  },
  {
    axis: 'red',
    up: ['red', 'reds', 'redder', 'reddish'],
    down: [],
    nouns: [],
    bad: ['red'],
  },
  {
    axis: 'green',
    up: ['green', 'greens', 'greener', 'greenish'],
    down: [],
    nouns: [],
    bad: ['green'],
  },
  {
    axis: 'blue',
    up: ['blue', 'blues', 'bluer'],
    down: [],
    nouns: [],
    bad: ['blue'],
  },
  {
    axis: 'pink',
    up: ['pink', 'pinker', 'magenta', 'pinkish'],
    down: [],
    nouns: [],
    bad: 'any',
  },
  {
    axis: 'purple',
    up: ['purple', 'purpler', 'purplish', 'violet'],
    down: [],
    nouns: [],
    bad: 'any',
  },
  {
    axis: 'teal',
    up: ['teal', 'cyan', 'turquoise', 'aqua'],
    down: [],
    nouns: [],
    bad: 'any',
  },
  {
    axis: 'light',
    up: [
      'bright', 'brighter', 'brightest', 'brighten', 'lighter', 'lighten', 'light', 'lit',
      'blinding', 'overexposed',
    ],
    down: [
      'dark', 'darker', 'darkest', 'darken', 'darkened', 'dim', 'dimmer', 'dimmed', 'gloomy',
      'pitch black', 'underexposed', 'blacked out',
    ],
    nouns: ['brightness', 'gamma', 'exposure', 'darkness'],
    bad: 'any',
  },
];
