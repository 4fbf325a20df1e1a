// Phrases that name the dark parts and the bright parts of the picture. Each form is a list of
// slots, one after another with single blanks between them; a slot lists its words, and an
// optional slot may be missing.
import { optional, type Slot } from '../words';

const DARK_ADJECTIVES = ['dark', 'darker', 'shadowy', 'shaded', 'unlit', 'black', 'dim'];
const DARK_PLACES = [
  'area(s)', 'spot(s)', 'part(s)', 'corner(s)', 'place(s)', 'room(s)', 'cave(s)', 'map(s)',
  'zone(s)', 'bit(s)', 'scene(s)', 'building(s)', 'tunnel(s)',
];
/** A lead word is part of the phrase it leads. */
const DARK_LEADS = ['in', 'at', 'the', 'during', 'when its', 'for', 'my'];

export const DARK_AREAS: readonly (readonly Slot[])[] = [
  [optional(DARK_LEADS), DARK_ADJECTIVES, DARK_PLACES],
  [['shadow(s)']],
  [['at', 'in the', 'during', 'during the', 'for'], ['night', 'nighttime', 'dark']],
  [['night(s)', 'night time(s)', 'nighttime(s)', 'night vision(s)', 'nightvision(s)']],
  [['indoor(s)']],
  [['cave(s)']],
  [['inside'], optional(['of']), ['building(s)', 'house(s)', 'room(s)']],
  [['corner(s)']],
  [['tunnel(s)']],
];

export const BRIGHT_AREAS: readonly (readonly Slot[])[] = [
  [[
    'sky', 'snow', 'snowy', 'whites', 'highlight(s)', 'sun', 'sunlight', 'lamp(s)', 'flash…',
    'glare', 'explosion(s)', 'muzzle', 'reflection(s)', 'bloom', 'desert', 'sand',
  ]],
  [['bright'], ['area(s)', 'spot(s)', 'part(s)', 'map(s)', 'place(s)', 'light(s)']],
];
