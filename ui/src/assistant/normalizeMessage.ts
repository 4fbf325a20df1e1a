// A typed message in the one form that request understanding reads.
import { correctWord } from './correction';
import { TOO_ADJECTIVES } from './data/requestWords';
import { anyOf, wordTest } from './words';

/** Amount words as people spell them, read as "alot" and "bit". */
export const ALOT_SPELLINGS = ['alot', 'a lot', 'lots'];
export const BIT_SPELLINGS = ['lil', 'tad', 'smidge'];

/** Whole-word rewrites, in this order. */
const REWRITES: readonly (readonly [RegExp, string])[] = [
  [wordTest('colou?r?full?'), 'colorful'],
  [/(?<= )colour/g, 'color'],
  [/(?<= )grey/g, 'gray'],
  [wordTest('(?:cannot|can not)'), 'cant'],
  [wordTest('do not'), 'dont'],
  [wordTest('is not'), 'isnt'],
  [wordTest('did not'), 'didnt'],
  [wordTest('does not'), 'doesnt'],
  [wordTest('it is'), 'its'],
  [wordTest(anyOf(ALOT_SPELLINGS)), 'alot'],
  [wordTest(anyOf(BIT_SPELLINGS)), 'bit'],
];

const TO_BEFORE_ADJECTIVE = wordTest(`(?:to|2|tu) (${anyOf(TOO_ADJECTIVES)})`);
// "switch to dark" asks for dark; it says nothing about too much.
const KEEPS_TO = /(?:^| )(?:from|go|change|switch|turn it|set|want it) $/;

/** Lower case, typo-corrected, with one blank at each end and punctuation as " , ". */
export function normalizeMessage(text: string): string {
  let t = ` ${text.toLowerCase().replace(/['’`´]/g, '')} `;
  t = t.replace(/(?<=[0-9]),(?=[0-9])/g, '.');
  t = t.replace(/[;!?\r\n]+/g, ' , ').replace(/\.(?![0-9])/g, ' , ');
  t = t.replace(/[^a-z0-9.,%+\-& ]/g, ' ');
  t = t.replace(/([a-z])\1{2,}/g, '$1');
  t = t.replace(/,/g, ' , ');
  t = t
    .split(' ')
    .map((piece) => (/^[a-z]{4,}$/.test(piece) ? correctWord(piece) : piece))
    .join(' ');
  for (const [test, word] of REWRITES) t = t.replace(test, word);
  t = t.replace(TO_BEFORE_ADJECTIVE, (whole, adjective: string, offset: number, all: string) =>
    KEEPS_TO.test(all.slice(0, offset)) ? whole : `too ${adjective}`);
  return ` ${t.replace(/ +/g, ' ').trim()} `;
}
