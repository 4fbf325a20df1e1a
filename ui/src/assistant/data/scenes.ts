// The preview scene of a game: from its traits, or from its kind when it is a guess.
import type { Kind, Scene, Trait } from '../types';

/** Tried in this order; the first pair whose trait a game has gives its scene. */
export const TRAIT_SCENES: readonly (readonly [Trait, Scene])[] = [
  ['snow', 'snow'],
  ['dark', 'night'],
  ['sandy', 'desert'],
  ['city', 'city'],
  ['green', 'forest'],
  ['neon', 'arena'],
  ['colorful', 'arena'],
];

export const KIND_SCENES: Readonly<Record<Kind, Scene>> = {
  dark: 'night',
  tactical: 'city',
  vivid: 'arena',
  arcade: 'arena',
  racing: 'desert',
  sandbox: 'forest',
  general: 'dusk',
};
