// Questions about colour itself: what stands out against a colour, what two colours of light
// make, and the colour and monitor terms.
import { COLOR_TERMS, LIGHT_MIXES, STANDS_OUT_AGAINST, type TermForm } from './data/knowledgeTexts';
import { anyOf, has, tableTest, wordTest } from './words';

const QUESTION = tableTest(['what', 'whats', 'which', 'color', 'colors']);
const STAND_OUT = wordTest(`(?:stand[^ ]* out|${anyOf([
  'opposite', 'complement…', 'contrast with', 'contrasts with', 'against',
  'pop on', 'pop against', 'pop from', 'pops on', 'pops against', 'pops from',
  'go with', 'goes with', 'go well with', 'goes well with', 'see on', 'see best on', 'visible on',
])})`);
const MIX = tableTest(['mix…', 'plus', 'together', 'combine', 'combined', 'make', 'makes']);
const WHAT = tableTest(['what', 'whats']);
const ASKS = tableTest([
  'what', 'whats', 'which', 'why', 'how', 'explain', 'difference', 'mean', 'means', 'meaning', 'is',
  'are', 'does', 'do', 'should', 'better', 'vs', 'or', 'tell',
]);

const COLOR_WORDS = STANDS_OUT_AGAINST.map(([color, text]) => ({ color, text, test: tableTest([color]) }));

/** One of the words, and where `later` is given, one of those after it in the message. */
export function formTest({ words, later }: TermForm): RegExp {
  return wordTest(later ? `${anyOf(words)} (?:.* )?${anyOf(later)}` : anyOf(words));
}

const TERMS = COLOR_TERMS.map(({ forms, answer }) => ({ tests: forms.map(formTest), answer }));

/** The answer to a colour question in a normalised message, or null. */
export function colorKnowledgeAnswer(message: string): string | null {
  const named = COLOR_WORDS.filter(({ test }) => has(message, test));
  const first = named[0];
  if (first && has(message, QUESTION) && has(message, STAND_OUT)) {
    return `Against ${first.color}, ${first.text} stands out most. Opposite colors on the color wheel `
      + 'give the strongest contrast, and a big difference in brightness helps just as much.';
  }
  if (named.length >= 2 && has(message, MIX) && has(message, WHAT)) {
    const colors = new Set(named.map(({ color }) => color));
    const mix = LIGHT_MIXES.find(([a, b]) => colors.has(a) && colors.has(b));
    if (mix) {
      return `On a screen, ${mix[0]} and ${mix[1]} light make ${mix[2]}. Paint mixes differently, `
        + 'because screens add light and paint takes it away.';
    }
  }
  if (!has(message, ASKS)) return null;
  return TERMS.find(({ tests }) => tests.some((test) => has(message, test)))?.answer ?? null;
}
