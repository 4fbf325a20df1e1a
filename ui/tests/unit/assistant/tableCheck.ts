// Compares every fixed table of the assistant with its committed copy under
// tests/fixtures/assistant/, so that no table drifts from the rows it was copied from. Each
// table is taken by its exported name from the assistant's modules, written out in the form of
// its copy, and compared line by line.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import * as catalog from '../../../src/assistant/catalog';
import * as areaWords from '../../../src/assistant/data/areaWords';
import * as axisWords from '../../../src/assistant/data/axisWords';
import * as correctionWords from '../../../src/assistant/data/correctionWords';
import * as detailedGames from '../../../src/assistant/data/detailedGames';
import * as kindPatterns from '../../../src/assistant/data/kindPatterns';
import * as moreGames from '../../../src/assistant/data/moreGames';
import * as ordinaryWords from '../../../src/assistant/data/ordinaryWords';
import * as recognitionWords from '../../../src/assistant/data/recognitionWords';
import * as requestWords from '../../../src/assistant/data/requestWords';
import * as scenes from '../../../src/assistant/data/scenes';
import * as styleWords from '../../../src/assistant/data/styleWords';
import * as traits from '../../../src/assistant/data/traits';
import * as answerTexts from '../../../src/assistant/data/answerTexts';
import * as knowledgeTexts from '../../../src/assistant/data/knowledgeTexts';
import * as lookWords from '../../../src/assistant/data/lookWords';
import { roundTo5 } from '../../../src/assistant/lookSteps';
import type { AxisWords } from '../../../src/assistant/data/axisWords';
import type { DetailedGame } from '../../../src/assistant/data/detailedGames';
import type { GameMap, Kind } from '../../../src/assistant/types';
import type { Slot } from '../../../src/assistant/words';

export const FIXTURES = join(import.meta.dirname, '../../fixtures/assistant');

const MODULES: readonly Record<string, unknown>[] = [
  catalog, areaWords, axisWords, correctionWords, detailedGames, kindPatterns, moreGames,
  ordinaryWords, recognitionWords, requestWords, scenes, styleWords, traits, answerTexts,
  knowledgeTexts, lookWords,
];

/** The table exported under this name by exactly one of the assistant's modules. */
function table<T>(name: string): T {
  const found = MODULES.filter((module) => name in module);
  if (found.length !== 1) throw new Error(`${found.length} modules export ${name}`);
  return found[0]![name] as T;
}

const words = (list: readonly string[]) => list.join(', ');
const or = (list: readonly string[]) =>
  list.length === 1 ? list[0]! : `${list.slice(0, -1).join(', ')} or ${list[list.length - 1]}`;
const none = (list: readonly string[]) => (list.length ? words(list) : 'none');
const row = (...cells: string[]) => `| ${cells.join(' | ')} |`;
const slotWords = (slot: Slot) => ('optional' in slot ? slot.optional : slot);

type Pairs<K extends string = string> = readonly (readonly [K, readonly string[]])[];

function visibilityCell(): string {
  const { spot, standOut, pop, words: own } = table<typeof styleWords.VISIBILITY_FORMS>('VISIBILITY_FORMS');
  return `any of four forms: (1) ${or(spot.verbs)}, optionally followed by ${or(spot.determiners)}, `
    + `then ${or(spot.targets)}; (2) ${or(standOut.who)}, and later in the clause ${or(standOut.then)}; `
    + `(3) ${or(pop.verbs)}, and later ${or(pop.then)}; (4) ${or(own)}`;
}

function darkAreaLines(): string[] {
  const forms = table<readonly (readonly Slot[])[]>('DARK_AREAS');
  const w = (form: number, slot: number) => slotWords(forms[form]![slot]!);
  const plainS = (list: readonly string[]) => list.map((entry) => entry.replace(/\(s\)$/, ''));
  return [
    `1. an optional lead word and a blank, then ${or(w(0, 1))}, then ${or(w(0, 2))}. `
      + `The lead word is one of ${or(w(0, 0))}, and it is part of the phrase.`,
    `2. ${or(w(1, 0))}.`,
    `3. ${or(w(2, 0))}, followed by ${or(w(2, 1))}.`,
    `4. ${or(plainS(w(3, 0)))}, each with or without a final s.`,
    `5. ${or(w(4, 0))}.`,
    `6. ${or(w(5, 0))}.`,
    `7. ${or(w(6, 0))}, optionally followed by ${or(w(6, 1))}, then ${or(w(6, 2))}.`,
    `8. ${or(w(7, 0))}.`,
    `9. ${or(w(8, 0))}.`,
  ];
}

function moreGamesByKind(): string[] {
  const rows = table<readonly string[]>('MORE_GAMES').map(catalog.moreGameProfile);
  const kinds: Kind[] = ['dark', 'tactical', 'vivid', 'arcade', 'racing', 'sandbox', 'general'];
  return kinds.map((kind) => {
    const names = rows.filter((g) => g.kind === kind).map((g) => (g.solo ? `${g.name} (solo)` : g.name));
    return `- ${kind} (${names.length}): ${names.join(', ')}.`;
  });
}

/** The rows given in full: the module must hold each of them exactly as written. */
function rowsGivenInFull(copied: readonly string[]): string[] {
  const rows = table<readonly string[]>('MORE_GAMES');
  return copied.map((line) => {
    const name = line.split('|')[0]!.trim();
    return rows.find((r) => r.split('|')[0]!.trim() === name) ?? `(no row named ${name})`;
  });
}

function mapLines(): string[] {
  const maps = table<readonly GameMap[]>('GAME_MAPS');
  const games = [...new Set(maps.map((m) => m.game))];
  return games.map((game) => row(`\`${game}\``, maps.filter((m) => m.game === game).map((m) => {
    const extra = m.aliases.slice(1);
    return `${m.name}${extra.length ? ` [${words(extra)}]` : ''} (${m.traits.join(' ')})${m.unique ? ' *' : ''}`;
  }).join('; ')));
}

const quoted = (text: string) => `"${text}"`;
const code = (id: string) => `\`${id}\``;

/** Rows of an id and one text or a pair of texts. */
function textRows(name: string): string[] {
  return Object.entries(table<Record<string, string | readonly string[]>>(name)).map(([id, texts]) =>
    row(code(id), ...(typeof texts === 'string' ? [texts] : texts).map(quoted)));
}

const READ_OUTS: Record<lookWords.ReadOut, string> = {
  percent: 'percent', gamma: 'gamma', signed: 'signed', brightness: '100 + value, "%"',
};

const termForm = ({ words: w, later }: knowledgeTexts.TermForm) =>
  (later ? `${or(w)}${w.length > 2 ? ',' : ''} followed later by ${or(later)}` : words(w));

const RENDER: Record<string, (copied: readonly string[]) => string[]> = {
  KIND_COLOR_FACTOR: () => Object.entries(table<Record<string, number>>('KIND_COLOR_FACTOR')).map(([kind, factor]) =>
    row(code(kind), String(factor), [140, 190, 255].map((t) => roundTo5(Math.min(300, t * factor))).join('/'))),
  LOOK_FIELD_INFO: () => table<readonly lookWords.LookFieldInfo[]>('LOOK_FIELD_INFO').map((f) =>
    row(f.field, quoted(f.label), READ_OUTS[f.readOut], quoted(f.rise), quoted(f.fall))),
  MOVE_WORDS: () => textRows('MOVE_WORDS'),
  COMPLAINT_WORDS: () => textRows('COMPLAINT_WORDS'),
  STYLE_WORDS: () => {
    const pairs = textRows('STYLE_WORDS').map((line) => line.slice(2, -2));
    return pairs.filter((_, i) => i % 2 === 0).map((first, i) => `| ${first} | ${pairs[2 * i + 1]} |`);
  },
  KIND_REASONS: () => textRows('KIND_REASONS'),
  KIND_DESCRIPTIONS: () => textRows('KIND_DESCRIPTIONS'),
  STANDS_OUT_AGAINST: () => table<typeof knowledgeTexts.STANDS_OUT_AGAINST>('STANDS_OUT_AGAINST')
    .map(([color, text]) => row(color, quoted(text))),
  SETTING_TERMS: () => table<typeof knowledgeTexts.SETTING_TERMS>('SETTING_TERMS')
    .map(([w, answer]) => row(words(w), quoted(answer))),
  COLOR_TERMS: () => table<typeof knowledgeTexts.COLOR_TERMS>('COLOR_TERMS')
    .map(({ forms, answer }) => row(forms.map(termForm).join('; or '), quoted(answer))),
  TRAITS: () => Object.entries(table<typeof traits.TRAITS>('TRAITS'))
    .map(([trait, t]) => row(trait, `"${t.is}"`, `"${t.so}"`, `"${t.aim}"`)),
  DETAILED_GAMES: () => {
    const traitsOf = table<Record<string, readonly string[]>>('DETAILED_GAME_TRAITS');
    return table<readonly DetailedGame[]>('DETAILED_GAMES').map((g) => row(`\`${g.id}\``, g.name,
      words(g.aliases), none(g.exes), g.kind, g.scene, words(traitsOf[g.id] ?? [])));
  },
  DETAILED_GAME_RULES: () => table<readonly DetailedGame[]>('DETAILED_GAMES')
    .filter((g) => g.rule !== undefined)
    .map((g) => `- \`${g.id}\`: ${g.noNightLift ? '`noNightLift` true; ' : ''}rule "${g.rule}"`),
  MORE_GAMES_BY_KIND: moreGamesByKind,
  MORE_GAMES_ROWS: rowsGivenInFull,
  GAME_MAPS: mapLines,
  TRAIT_SCENES: () => [table<Pairs>('TRAIT_SCENES').map(([t, s]) => `${t} → ${s}`).join(', ')],
  KIND_SCENES: () => [Object.entries(table<Record<string, string>>('KIND_SCENES'))
    .map(([k, s]) => `${k} → ${s}`).join(', ')],
  KIND_PATTERNS: () => table<Pairs>('KIND_PATTERNS').map(([kind, f]) => row(kind, words(f))),
  TOO_ADJECTIVES: () => [words(table('TOO_ADJECTIVES'))],
  FIELD_WORDS: () => table<Pairs>('FIELD_WORDS').map(([field, w]) => row(field, words(w))),
  COLOR_SYNONYMS: () => table<Pairs>('COLOR_SYNONYMS').map(([base, w]) => row(base, words(w))),
  STYLE_PATTERNS: () => table<Pairs>('STYLE_PATTERNS').map(([style, w]) =>
    row(style, style === 'visibility' ? visibilityCell() : words(w))),
  AXES: () => table<readonly AxisWords[]>('AXES').map((a) => row(a.axis, none(a.up), none(a.down),
    none(a.nouns), a.bad === 'any' ? 'any' : none(a.bad))),
  DARK_AREAS: darkAreaLines,
  BRIGHT_AREAS: () => {
    const [plain, bright] = table<readonly (readonly Slot[])[]>('BRIGHT_AREAS');
    return [`${words(slotWords(plain![0]!))}, and ${or(slotWords(bright![0]!))} followed by `
      + or(slotWords(bright![1]!))];
  },
  LESS_WORDS: () => [words(table('LESS_WORDS'))],
  MORE_WORDS: () => [words(table('MORE_WORDS'))],
  REQUEST_WORDS: () => [words(table('REQUEST_WORDS'))],
  DESCRIPTION_FILLERS: () => [words(table<typeof requestWords.DESCRIPTION_START>('DESCRIPTION_START').fillers)],
  DESCRIPTION_OPENERS: () => [words(table<typeof requestWords.DESCRIPTION_START>('DESCRIPTION_START').openers)],
  AMBIGUOUS_NAMES: () => [words(table('AMBIGUOUS_NAMES'))],
  TITLE_START_WORDS: () => [words(table('TITLE_START_WORDS'))],
  GENRE_WORDS: () => [words(table('GENRE_WORDS'))],
  ORDINARY_WORDS: () => [words(table('ORDINARY_WORDS'))],
  CORRECTION_WORDS: () => [words(table('CORRECTION_WORDS'))],
};

export interface Drift { table: string; line: number; copied: string; module: string }

/** Every difference between a table and its copy; empty when all agree. */
export function checkTables(): Drift[] {
  const drift: Drift[] = [];
  const files = readdirSync(FIXTURES).filter((file) => file.endsWith('.txt'));
  const names = new Set([...files.map((file) => file.slice(0, -4)), ...Object.keys(RENDER)]);
  for (const name of names) {
    const render = RENDER[name];
    const copied = files.includes(`${name}.txt`)
      ? readFileSync(join(FIXTURES, `${name}.txt`), 'utf8').replace(/\n$/, '').split('\n')
      : [];
    if (!render) {
      drift.push({ table: name, line: 0, copied: '(a copy)', module: '(no way to write it out)' });
      continue;
    }
    const written = render(copied);
    for (let i = 0; i < Math.max(copied.length, written.length); i++) {
      if (copied[i] !== written[i]) {
        drift.push({ table: name, line: i + 1, copied: copied[i] ?? '(none)', module: written[i] ?? '(none)' });
      }
    }
  }
  return drift;
}

