// How answers talk about looks: each field's label, read-out and the phrases for a rise and a
// fall, the phrases for a move along an axis or a named style, and what a complaint was about.
import type { LookField } from '../../types/config';
import type { Kind, MoveAxis, Style } from '../types';

/** How a field's value reads: 150%, 1.18, 95% (brightness as 100 plus the value), +7. */
export type ReadOut = 'percent' | 'gamma' | 'brightness' | 'signed';

export interface LookFieldInfo {
  field: LookField;
  label: string;
  readOut: ReadOut;
  rise: string;
  fall: string;
}

/** The fields in the order answers list them. */
export const LOOK_FIELD_INFO: readonly LookFieldInfo[] = [
  { field: 'saturation', label: 'Saturation', readOut: 'percent', rise: 'stronger colors', fall: 'calmer colors' },
  { field: 'vibrance', label: 'Vibrance', readOut: 'percent', rise: 'lifts the dull colors most', fall: 'dull colors pushed less' },
  { field: 'gamma', label: 'Gamma', readOut: 'gamma', rise: 'brighter mid-tones', fall: 'darker mid-tones' },
  { field: 'brightness', label: 'Brightness', readOut: 'brightness', rise: 'the whole picture is brighter', fall: 'the whole picture is darker' },
  { field: 'contrast', label: 'Contrast', readOut: 'percent', rise: 'bigger gap between light and dark', fall: 'softer, less harsh' },
  { field: 'shadows', label: 'Shadows', readOut: 'signed', rise: 'dark areas are easier to see into', fall: 'dark areas stay darker' },
  { field: 'blacks', label: 'Blacks', readOut: 'signed', rise: 'deeper black', fall: 'black lifts toward gray, showing detail' },
  { field: 'highlights', label: 'Highlights', readOut: 'signed', rise: 'brighter sky and lights', fall: 'less glare from sky and lights' },
  { field: 'whites', label: 'Whites', readOut: 'signed', rise: 'whiter whites', fall: 'whites are toned down' },
  { field: 'temperature', label: 'Temperature', readOut: 'signed', rise: 'warmer', fall: 'cooler' },
  { field: 'shadowTint', label: 'Shadow tint', readOut: 'signed', rise: 'warmer shadows', fall: 'cooler shadows' },
  { field: 'highlightTint', label: 'Highlight tint', readOut: 'signed', rise: 'warmer highlights', fall: 'cooler highlights' },
  { field: 'red', label: 'Red', readOut: 'percent', rise: 'more red overall', fall: 'less red overall' },
  { field: 'green', label: 'Green', readOut: 'percent', rise: 'more green overall', fall: 'less green overall' },
  { field: 'blue', label: 'Blue', readOut: 'percent', rise: 'more blue overall', fall: 'less blue overall' },
];

/** Per axis: the phrase for a move up, then for a move down. */
export const MOVE_WORDS: Readonly<Record<MoveAxis, readonly [string, string]>> = {
  light: ['brighter', 'darker'],
  night: ['easier to see in dark areas', 'darker in the shadows'],
  color: ['more colorful', 'less colorful'],
  contrast: ['higher in contrast', 'lower in contrast'],
  blacks: ['deeper in the blacks', 'lighter in the blacks'],
  glare: ['brighter in the sky and lights', 'easier on the eyes in bright spots'],
  warmth: ['warmer', 'cooler'],
  red: ['redder', 'less red'],
  green: ['greener', 'less green'],
  blue: ['bluer', 'less blue'],
  pink: ['pinker', 'less pink'],
  purple: ['more purple', 'less purple'],
  teal: ['more teal', 'less teal'],
};

export const STYLE_WORDS: Readonly<Record<Style, string>> = {
  natural: 'more natural',
  horror: 'darker and colder, horror style',
  visibility: 'clearer for spotting players',
  soft: 'softer',
  cinematic: 'more cinematic',
  eyes: 'easier on the eyes',
  bw: 'black and white',
  hdr: 'crisper, with more depth',
  neon: 'neon',
  sunny: 'sunny',
  vintage: 'vintage',
  winter: 'cold and wintry',
  anime: 'bright and cartoon-like',
  washed: 'less washed out',
  best: 'richer',
  muddy: 'cleaner',
};

/** Per axis: what the user complained of when the fix moves up, then when it moves down. */
export const COMPLAINT_WORDS: Readonly<Partial<Record<MoveAxis, readonly [string, string]>>> = {
  light: ['too dark', 'too bright'],
  night: ['too dark in places', 'too bright in the dark parts'],
  color: ['not colorful enough', 'too much color'],
  contrast: ['too flat', 'too much contrast'],
  warmth: ['too cold', 'too warm'],
  glare: ['not bright enough', 'too much glare'],
  red: ['not enough red', 'too red'],
  green: ['not enough green', 'too green'],
  blue: ['not enough blue', 'too blue'],
  pink: ['not enough pink', 'too pink'],
  purple: ['not enough purple', 'too purple'],
  teal: ['not enough teal', 'too teal'],
};

/** How far richer colours go for each kind of game: a multiplier of the saturation target. */
export const KIND_COLOR_FACTOR: Readonly<Record<Kind, number>> = {
  dark: 1.12,
  tactical: 1,
  vivid: 0.82,
  arcade: 1.05,
  racing: 0.85,
  sandbox: 1.05,
  general: 1,
};
