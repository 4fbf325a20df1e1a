// Whether a message names a game by one of its names.
import { AMBIGUOUS_NAMES } from './data/recognitionWords';
import { holds } from './names';

const AMBIGUOUS = new Set(AMBIGUOUS_NAMES);

// Ambiguous names that are too common to count from the looser context of the second case.
const COMMON = new Set([
  'inside', 'settings', 'color', 'colors', 'colour', 'colours', 'dark', 'night', 'best', 'look',
  'game', 'games', 'warm', 'cool', 'clean', 'more', 'less', 'make', 'bright', 'natural',
  'cinematic', 'sky', 'peak',
]);

const PLAYING = ['for', 'playing', 'play'];
const AS_A_GAME = ['setting', 'settings', 'preset', 'config'];
const BEFORE = ['in', 'on', 'about', 'make', 'my', 'like'];
const AFTER = [
  'is', 'look', 'looks', 'feel', 'feels', 'super', 'but', 'too', 'color', 'colors', 'colour',
  'colours', 'darker', 'brighter', 'more', 'less',
];
const NOT_AFTER = ['its', 'this', 'that', 'im'];

export function isAmbiguousName(alias: string): boolean {
  return AMBIGUOUS.has(alias);
}

const before = (text: string, leads: readonly string[], alias: string) =>
  leads.some((lead) => holds(text, `${lead} ${alias}`));
const after = (text: string, alias: string, follows: readonly string[]) =>
  follows.some((word) => holds(text, `${alias} ${word}`));

/**
 * Whether a padded, normalised text names a normalised alias. A name that is also an ordinary
 * word ("control", "hunt") counts only in a clear context: alone, after "playing", before
 * "settings", or, unless it is a very common word, beside words that talk about a game.
 */
export function mentions(text: string, alias: string): boolean {
  if (!holds(text, alias)) return false;
  if (!AMBIGUOUS.has(alias)) return true;
  if (text.trim() === alias || before(text, PLAYING, alias) || after(text, alias, AS_A_GAME)) {
    return true;
  }
  if (COMMON.has(alias)) return false;
  return (before(text, BEFORE, alias) || after(text, alias, AFTER))
    && !after(text, alias, NOT_AFTER);
}
