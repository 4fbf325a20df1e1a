// The words and phrases that the assistant's own tables give a meaning. Game recognition never
// takes them for part of a title: "red 200" sets a field, "hmm" and "perfect" name no game, and
// "lil brighter" is a small step, not a game called Lil.
import { A_LOT_WORDS, LITTLE_WORDS } from './amount';
import * as answer from './answerWords';
import {
  AREA_TESTS, BLACK_TESTS, FLAG_TESTS, NIGHT_TESTS, PRAISE_TESTS, REFUSAL, REFUSAL_WORDS,
} from './clauseWords';
import { AXES } from './data/axisWords';
import {
  COLOR_SYNONYMS, DESCRIPTION_START, FIELD_WORDS, LESS_WORDS, MORE_WORDS, REQUEST_WORDS, TOO_ADJECTIVES,
} from './data/requestWords';
import { STYLE_PATTERNS, VISIBILITY_FORMS } from './data/styleWords';
import { EXTREMES, SETTING_VERBS } from './explicitSettings';
import { CURRENT_LOOK_WORDS } from './knowledge';
import { ALOT_SPELLINGS, BIT_SPELLINGS } from './normalizeMessage';
import { tableTest } from './words';

/** What people type while they think; a message of them alone asks for nothing. */
export const FILLERS = ['hm', 'hmm', 'hmmm', 'um', 'umm', 'uh'];

const { spot, standOut, pop } = VISIBILITY_FORMS;
const ENTRIES: readonly string[] = [
  ...TOO_ADJECTIVES,
  ...FIELD_WORDS.flatMap(([, words]) => words),
  ...COLOR_SYNONYMS.flatMap(([base, words]) => [base, ...words]),
  ...LESS_WORDS, ...MORE_WORDS, ...REQUEST_WORDS,
  ...DESCRIPTION_START.fillers, ...DESCRIPTION_START.openers,
  ...AXES.flatMap(({ up, down, nouns }) => [...up, ...down, ...nouns]),
  ...STYLE_PATTERNS.flatMap(([, entries]) => entries),
  ...spot.verbs, ...spot.targets, ...standOut.who, ...standOut.then, ...pop.verbs, ...pop.then,
  ...SETTING_VERBS, ...EXTREMES, ...REFUSAL_WORDS.refusing, ...REFUSAL_WORDS.refused,
  ...LITTLE_WORDS, ...A_LOT_WORDS, ...ALOT_SPELLINGS, ...BIT_SPELLINGS,
  ...answer.GREETING_WORDS, ...answer.PRAISE_WORDS, ...answer.PRAISE_BLOCKER_WORDS, ...answer.SAVE_WORDS,
  ...answer.LESS_WORDS, ...answer.MORE_WORDS,
  ...Object.values(CURRENT_LOOK_WORDS).flat(),
  ...FILLERS,
];

// Every test here matches a bounded stretch of whole words, so the stretch it matches at a word
// is that word's entry. Tests that reach across any run of words ("dont … touch") are left out
// in favour of their words, or they would swallow a title standing between.
const TESTS: readonly RegExp[] = [
  tableTest(ENTRIES),
  FLAG_TESTS.ownStrength, FLAG_TESTS.too, FLAG_TESTS.enough, FLAG_TESTS.negation, FLAG_TESTS.describingVerb,
  NIGHT_TESTS.nightMode, NIGHT_TESTS.likeNight, AREA_TESTS.dark, AREA_TESTS.bright, AREA_TESTS.darkDeeper,
  AREA_TESTS.cantSee, BLACK_TESTS.deeperStretch, BLACK_TESTS.crushed, REFUSAL.keep, PRAISE_TESTS.praise,
];
const OWN = new RegExp(TESTS.map((test) => test.source).join('|'), 'y');

/**
 * For each word (lower case, a-z and 0-9 only), whether it is one of the assistant's own words or
 * stands in one of its phrases here. Letters written three times or more count once, as the
 * assistant reads them ("hmmmm" is "hm").
 */
export function ownWordMarks(words: readonly string[]): boolean[] {
  const squeezed = words.map((word) => word.replace(/([a-z])\1{2,}/g, '$1'));
  const text = ` ${squeezed.join(' ')} `;
  const starts: number[] = [];
  let at = 1;
  for (const word of squeezed) {
    starts.push(at);
    at += word.length + 1;
  }
  const marks = words.map(() => false);
  starts.forEach((start, i) => {
    if (squeezed[i] === '') return;
    OWN.lastIndex = start;
    const found = OWN.exec(text);
    if (!found) return;
    const end = start + found[0].length;
    for (let j = i; j < words.length && starts[j]! < end; j++) marks[j] = true;
  });
  return marks;
}
