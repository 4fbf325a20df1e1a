// The word tests of reading one clause, compiled once from the word tables.
import { AXES } from './data/axisWords';
import { BRIGHT_AREAS, DARK_AREAS } from './data/areaWords';
import { DESCRIPTION_START, LESS_WORDS, MORE_WORDS, REQUEST_WORDS } from './data/requestWords';
import { STYLE_PATTERNS, VISIBILITY_FORMS } from './data/styleWords';
import type { MoveAxis, Style } from './types';
import { anyOf, optional, phrase, tableTest, wordTest, type Slot } from './words';

const forms = (list: readonly (readonly Slot[])[]) =>
  wordTest(`(?:${list.map((form) => phrase(...form)).join('|')})`);

/** A later word somewhere after an earlier one; the stretch runs to the last later word. */
const laterIn = (first: readonly string[], later: readonly string[]) =>
  wordTest(`${anyOf(first)} (?:.* )?${anyOf(later)}`);

export const FLAG_TESTS = {
  ownStrength: tableTest([
    'bit', 'slightly', 'little', 'touch', 'kinda', 'super', 'very', 'really', 'way', 'much',
    'alot', 'extremely', 'max', 'insane', 'insanely', 'crazy', 'ultra', 'far', 'hella', 'mega',
    'extra', 'so', 'completely', 'pitch', 'as possible',
  ]),
  too: tableTest([
    'too', 'overly', 'hurt(s)', 'hurting', 'blinding', 'oversaturated', 'overexposed', 'annoying',
    'sucks', 'bad',
  ]),
  enough: tableTest(['enough']),
  negation: tableTest(['not', 'isnt', 'arent', 'aint', 'barely', 'hardly', 'doesnt', 'dont', 'never']),
  request: tableTest(REQUEST_WORDS),
  descriptionStart: new RegExp(
    `^ (?:${anyOf(DESCRIPTION_START.fillers)} )*${anyOf(DESCRIPTION_START.openers)}(?= )`),
  describingVerb: tableTest(['is', 'are', 'look(s)', 'seem(s)', 'feel(s)']),
  less: tableTest(LESS_WORDS),
  more: tableTest(MORE_WORDS),
  noColor: tableTest(['no color(s)']),
};

/** A refusal: one of the first words, and later one of the second ("dont touch the colors"). */
export const REFUSAL_WORDS = {
  refusing: ['dont', 'do not', 'never', 'not', 'without', 'avoid'],
  refused: [
    'make', 'get', 'go', 'turn', 'be', 'becomin', 'becoming', 'washing', 'making', 'getting',
    'losing', 'ruin…', 'mess…', 'change', 'touch', 'overdo',
  ],
};

export const REFUSAL = {
  negated: laterIn(REFUSAL_WORDS.refusing, REFUSAL_WORDS.refused),
  want: tableTest(['want']),
  keep: wordTest(`${anyOf(['keep', 'leave'])}(?: ${anyOf(['the', 'my', 'all', 'same'])})* `
    + anyOf(['color(s)', 'rest', 'saturation', 'brightness', 'everything', 'contrast'])),
  keepUnless: tableTest(['natural', 'more', 'less']),
};

export const NIGHT_TESTS = {
  nightMode: tableTest(['night mode', 'nightmode']),
  likeNight: wordTest(phrase(['like', 'into', 'feel like'], optional(['a', 'the']),
    ['night', 'nighttime', 'midnight'])),
  night: tableTest(['night']),
};

export const AREA_TESTS = {
  dark: forms(DARK_AREAS),
  darkDeeper: tableTest(['deeper', 'stronger', 'black', 'crush…', 'scarier', 'harder', 'heavier']),
  bright: forms(BRIGHT_AREAS),
  colorNamed: tableTest([
    'blue', 'bluer', 'green', 'pink', 'purple', 'red', 'orange', 'colorful', 'vivid',
  ]),
  glareWords: /glare|flash|bloom/,
  cantSee: wordTest(phrase(
    ['cant', 'cannot', 'hard to', 'unable to', 'barely', 'could not', 'couldnt'],
    optional(['even']), ['see'])),
  notAboutThePicture: tableTest([
    'difference', 'change', 'it change', 'anything different', 'anything new', 'crosshair',
  ]),
};

const DEEP_BLACK = ['deep', 'deeper', 'true', 'real', 'pure', 'darker', 'inky', 'better'];
const BLACK_AFTER = ['deeper', 'darker', 'blacker', 'pop'];
export const BLACK_TESTS = {
  deeper: wordTest(`(?:${phrase(DEEP_BLACK, ['black(s)'])}|${phrase(['black(s)'], BLACK_AFTER)})`),
  deeperStretch: wordTest(phrase(optional(DEEP_BLACK), ['black(s)'], optional(BLACK_AFTER))),
  crushed: wordTest(`(?:${phrase(['crushed'], ['black(s)'])}|${phrase(['black(s)'],
    optional(['are', 'is', 'look']), ['crushed', 'too dark', 'too black', 'too deep', 'gone'])}`
    + '|black crush)'),
  black: tableTest(['black(s)']),
};

const { spot, standOut, pop, words } = VISIBILITY_FORMS;
/** The tests that name each style; visibility has four forms. */
export const STYLE_TESTS: readonly (readonly [Style, readonly RegExp[]])[] = STYLE_PATTERNS.map(
  ([style, entries]) => [style, style === 'visibility'
    ? [
      wordTest(phrase(spot.verbs, optional(spot.determiners), spot.targets)),
      laterIn(standOut.who, standOut.then),
      laterIn(pop.verbs, pop.then),
      tableTest(words),
    ]
    : [tableTest(entries)]]);

export const STYLE_CONDITIONS = {
  /** "horror game" names a kind of game, not a look. */
  genreNamed: wordTest(phrase(['horror', 'anime', 'scary'], ['game', 'games', 'map'])),
  fake: tableTest(['fake', 'unrealistic', 'artificial']),
  naturalContext: tableTest(['too', 'look', 'looks', 'less', 'not', 'its', 'feels', 'so']),
  too: tableTest(['too']),
  afterWashed: tableTest(['color', 'colors', 'flat', 'dull', 'gray', 'pale']),
};

/** Styles that asking for less of, or complaining of too much of, still asks for. */
export const NEVER_TURNED_DOWN: ReadonlySet<Style> = new Set(
  ['washed', 'muddy', 'natural', 'eyes', 'visibility', 'hdr', 'soft']);

export const PRAISE_TESTS = {
  praise: wordTest(phrase(['look', 'looks', 'looking', 'be', 'super', 'really'],
    optional(['so', 'really', 'super', 'more']),
    ['cool', 'sick', 'fire', 'good', 'better', 'nice', 'amazing', 'insane', 'beautiful', 'pretty', 'great'])),
  notPraise: tableTest(['tint', 'tone', 'cooler', 'cool color(s)', 'cool light']),
  removed: tableTest(['cool', 'insane']),
};

export interface AxisTests {
  axis: MoveAxis;
  up: RegExp | null;
  down: RegExp | null;
  nouns: RegExp | null;
  bad: readonly string[] | 'any';
}

const testOrNull = (entries: readonly string[]) => (entries.length ? tableTest(entries) : null);

export const AXIS_TESTS: readonly AxisTests[] = AXES.map(({ axis, up, down, nouns, bad }) => ({
  axis, up: testOrNull(up), down: testOrNull(down), nouns: testOrNull(nouns), bad,
}));

const lightWords = AXES.find(({ axis }) => axis === 'light')!;
export const LIGHT = { up: tableTest(lightWords.up), down: tableTest(lightWords.down) };
export const ANY_AXIS_WORD = tableTest(AXES.flatMap(({ up, down }) => [...up, ...down]));

export const AXIS_CONDITIONS = {
  /** "dark red" or "bright colors" name a colour, not how bright the picture is. */
  colorShade: wordTest(phrase(['light', 'dark', 'bright'],
    ['red', 'green', 'blue', 'pink', 'purple', 'orange', 'yellow', 'color', 'colors'])),
  brightColors: tableTest(['bright color(s)']),
  darkness: tableTest(['darkness']),
  lowWeak: tableTest(['low', 'weak', 'little']),
  lacking: tableTest(['missing', 'lack', 'lacks', 'need', 'needs']),
  notSo: wordTest(phrase(['not', 'less', 'isnt', 'arent'],
    ['so', 'as', 'that', 'this', 'too', 'very', 'really'])),
  less: tableTest(['less']),
  tooMuch: tableTest(['too much']),
};
