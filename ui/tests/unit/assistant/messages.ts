// Generated messages for the property test and the benchmark: words from the assistant's own
// tables and catalogue, typos, punctuation, other scripts and characters that mean something to
// regular expressions, from a seeded generator so that every run sees the same messages.
import { GAME_CATALOG, GAME_MAPS } from '../../../src/assistant/catalog';
import { AXES } from '../../../src/assistant/data/axisWords';
import { CORRECTION_WORDS } from '../../../src/assistant/data/correctionWords';
import { ORDINARY_WORDS } from '../../../src/assistant/data/ordinaryWords';
import { AMBIGUOUS_NAMES, TITLE_START_WORDS } from '../../../src/assistant/data/recognitionWords';
import {
  COLOR_SYNONYMS, FIELD_WORDS, LESS_WORDS, MORE_WORDS, REQUEST_WORDS, TOO_ADJECTIVES,
} from '../../../src/assistant/data/requestWords';
import { STYLE_PATTERNS } from '../../../src/assistant/data/styleWords';

/** A small seeded generator (mulberry32). */
export function randomSource(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const plain = (entry: string) => entry.replace(/…$/, '').replace(/\(s\)$/, 's');

const VOCABULARY: readonly string[] = [
  ...ORDINARY_WORDS, ...CORRECTION_WORDS, ...TOO_ADJECTIVES, ...LESS_WORDS, ...MORE_WORDS,
  ...REQUEST_WORDS, ...AMBIGUOUS_NAMES, ...TITLE_START_WORDS,
  ...FIELD_WORDS.flatMap(([, words]) => words), ...COLOR_SYNONYMS.flatMap(([, words]) => words),
  ...STYLE_PATTERNS.flatMap(([, words]) => words), ...AXES.flatMap((a) => [...a.up, ...a.down, ...a.nouns]),
  ...GAME_CATALOG.flatMap((g) => [g.name, ...g.aliases]), ...GAME_MAPS.map((m) => m.name),
  'too', 'to', '2', 'tu', 'and', '&', 'but', 'except', 'not', 'by', '10', '150', '1,5', '30%', '-20',
  '+15', 'gamma 1.2', 'night mode', 'cant see', 'dark areas', 'the sky',
].map(plain);

const STRANGE: readonly string[] = [
  'тёмно', 'светлее', '暗すぎる', '明るく', 'مظلم', 'אור', '🙂', '🔥🔥', 'Ω', 'ß', 'é', 'ﬁ',
  'C++ Quest', 'R.E.P.O.', '(a|b)*', '[x]', '\\d+', '$1', '^', '.*', '?', '{2,}', '/', '\u0000',
  '\u200b', '\t', '\n', '\r\n', '’', '´', '`', '™', '®', '©', '–', ' - ', '"', '“', '”', ';', '!!!', '...',
];

const PUNCTUATION = [',', '.', '!', '?', ';', ' -', ':', '...', ' ', '  '];

function typo(word: string, random: () => number): string {
  if (word.length < 2) return word;
  const at = Math.floor(random() * word.length);
  switch (Math.floor(random() * 4)) {
    case 0: return word.slice(0, at) + word.slice(at + 1);
    case 1: return word.slice(0, at) + word[at] + word.slice(at);
    case 2: return word.slice(0, at) + String.fromCharCode(97 + Math.floor(random() * 26)) + word.slice(at + 1);
    default: return at + 1 < word.length ? word.slice(0, at) + word[at + 1] + word[at] + word.slice(at + 2) : word;
  }
}

const pick = <T,>(list: readonly T[], random: () => number): T => list[Math.floor(random() * list.length)]!;

/** One message of 0 to `maxWords` words. */
export function randomMessage(random: () => number, maxWords = 14): string {
  const count = Math.floor(random() * (maxWords + 1));
  let text = '';
  for (let i = 0; i < count; i++) {
    const r = random();
    let word = r < 0.08 ? pick(STRANGE, random) : pick(VOCABULARY, random);
    if (random() < 0.15) word = typo(word, random);
    if (random() < 0.2) word = word.toUpperCase();
    if (random() < 0.1) word = word.replace(/([a-z])/, '$1$1$1');
    text += word + (random() < 0.2 ? pick(PUNCTUATION, random) : ' ');
  }
  return text;
}

/** `count` messages from one seed. */
export function generatedMessages(count: number, seed = 20): string[] {
  const random = randomSource(seed);
  return Array.from({ length: count }, () => randomMessage(random));
}

/** The requests that the assistant's reading is known by, as users write them. */
export const EXAMPLE_MESSAGES: readonly string[] = [
  'too dark', 'to dark', 'switch to dark', 'sooo dark', 'brigter', 'colourfull', 'saturation 150',
  'brightness 80', 'brightness 40', 'gamma 1.2', 'gamma 1,2', 'lower contrast by 10',
  'contrast up 10', 'contrast up to 120', 'lower contrast 10', '30% more saturation',
  'max saturation', 'no saturation', 'zero contrast', 'min vibrance', 'no contrast',
  'less contrast and saturation', 'more color, less color', 'warmer, more contrast, cooler',
  'its gray and washed out', 'brighter except the sky', 'keep the colors but brighter', 'dark red',
  'bright colors', 'night mode', 'make it look like night', 'cant see',
  'cant see anything in dark areas', 'cant see enemies', 'the shadows are too dark',
  'at night its too dark', 'too much glare', 'make the sky brighter', 'less neon', 'too cinematic',
  'make it look cool', 'cooler', 'it looks good', 'horror game settings', 'make it scary',
  'make it way warmer and a bit brighter', '20% brighter', '5% warmer', '50% more colorful', 'hello',
  'dont make it darker', 'forza horizon 7', 'forza horizon 4', 'forza horizon 20% brighter',
  'how does control look', 'i want more control', 'best settings for apex',
  'make Hollow Tree Valley brighter', 'is eldenring too dark',
  'Dark Souls 3 is too dark, more contrast', 'on dust 2 its too bright', 'ascent looks too warm',
  'ascent', 'saturationn', 'graysacle', 'darkr', 'brite', 'colr', 'pleeease',
];
