// Explicit numbers for named look fields: "saturation 150", "lower contrast by 10",
// "30% more saturation", "max saturation".
import { FIELD_WORDS } from './data/requestWords';
import { TO_THE_BOTTOM, TO_THE_TOP, type LookOp, type SetField } from './types';
import { anyOf, entrySource, wordTest } from './words';

type SetOp = Extract<LookOp, { t: 'set' }>;

const FIELD = anyOf(FIELD_WORDS.flatMap(([, words]) => words));
const FIELD_TESTS = FIELD_WORDS.map(
  ([field, words]) => [field, new RegExp(`^(?:${words.map(entrySource).join('|')})$`)] as const);
const NUMBER = '[+-]?[0-9]+(?:\\.[0-9]+)?';

/** The verbs and the extremes that explicit settings are written with. */
export const SETTING_VERBS = [
  'lower', 'reduce', 'decrease', 'drop', 'raise', 'increase', 'boost', 'turn up', 'turn down', 'set', 'put',
];
const EXTREMES_AFTER = ['max', 'maximum', 'full', 'min', 'minimum', 'zero'];
export const EXTREMES = [...EXTREMES_AFTER, 'no'];

const VERB_FORM = wordTest(
  `(?:(${anyOf(SETTING_VERBS)}) (?:(?:the|my) )?)?`
  + `(${FIELD})(?: (up|down))?(?: (to|at|by|of|is))? (${NUMBER})(?: ?%)?`);
const NUMBER_FORM = wordTest(`([0-9]+(?:\\.[0-9]+)?)(?: ?%)? (?:(more|less) )?(${FIELD})`);
const EXTREME_FORM = wordTest(
  `(?:(${anyOf(EXTREMES)}) (${FIELD})`
  + `|(${FIELD})(?: to)?(?: the)? (${anyOf(EXTREMES_AFTER)}))`);

const NEGATIVE = /lower|reduce|decrease|drop|down/;

function fieldOf(word: string): SetField {
  return FIELD_TESTS.find(([, test]) => test.test(word))![0];
}

/** A value given as a number: a relative change, or a value to set. */
function numberOp(word: string, number: string, relative: boolean, negative: boolean): SetOp {
  const f = fieldOf(word);
  // Shifting the decimal point in the text keeps 1.2 from becoming 120.00000000000001.
  let v = f === 'gamma' && Math.abs(Number(number)) <= 3 ? Number(`${number}e2`) : Number(number);
  if (relative) return { t: 'set', f, v: negative ? -Math.abs(v) : v, by: true };
  // Brightness is read as a percentage with 100 as normal: "brightness 80" is 20 below.
  if (f === 'brightness' && v >= 50) v -= 100;
  return { t: 'set', f, v, by: false };
}

function extremeOp(word: string, extreme: string): SetOp {
  const f = fieldOf(word);
  let v: number;
  if (extreme === 'max' || extreme === 'maximum' || extreme === 'full') v = TO_THE_TOP;
  else if (f === 'vibrance') v = 50;
  else if (f === 'saturation' || extreme === 'min' || extreme === 'minimum') v = TO_THE_BOTTOM;
  else if (f === 'contrast' || f === 'gamma') v = 100;
  else v = 0;
  return { t: 'set', f, v, by: false };
}

/** Reads every explicit setting; each stretch read is replaced by " , " in `rest`. */
export function parseExplicitSettings(text: string): { ops: SetOp[]; rest: string } {
  const ops: SetOp[] = [];
  let rest = text.replace(VERB_FORM, (_, verb = '', word: string, upDown = '', preposition = '',
    number: string) => {
    const relative = preposition === 'by' || (upDown !== '' && preposition !== 'to')
      || /^[+-]/.test(number);
    ops.push(numberOp(word, number, relative, NEGATIVE.test(verb) || NEGATIVE.test(upDown)));
    return ' , ';
  });
  rest = rest.replace(NUMBER_FORM, (_, number: string, moreLess = '', word: string) => {
    ops.push(numberOp(word, number, moreLess !== '', moreLess === 'less'));
    return ' , ';
  });
  rest = rest.replace(EXTREME_FORM, (whole: string, before?: string, word1?: string,
    word2?: string, after?: string) => {
    const extreme = before ?? after ?? '';
    const word = word1 ?? word2 ?? '';
    // "no" only counts before saturation: "no contrast" is read as a wish for less of it.
    if (extreme === 'no' && fieldOf(word) !== 'saturation') return whole;
    ops.push(extremeOp(word, extreme));
    return ' , ';
  });
  return { ops, rest };
}
