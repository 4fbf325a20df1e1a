// The title of a game the catalogue lacks, cut out of the wording of a request.
import { isOrdinaryWord } from './correction';
import { ownWordMarks } from './ownWords';
import { TITLE_START_WORDS } from './data/recognitionWords';
import { titleCase } from './names';

const reduced = (word: string) => word.toLowerCase().replace(/[^a-z0-9]/g, '');
const onlyDigits = (word: string) => /^[0-9]+$/.test(word);
const TITLE_STARTS = new Set(TITLE_START_WORDS);
const startsTitles = (word: string) => TITLE_STARTS.has(reduced(word));
const JOINING = new Set(['of', 'the', 'and', 'in', 'to', 'on', 'a', 'for']);

interface Word {
  text: string;
  /** An ordinary word, or one the assistant's own tables give a meaning. */
  ordinary: boolean;
}

function wordsOf(text: string): Word[] {
  const texts = text.split(/\s+/).filter(Boolean);
  const own = ownWordMarks(texts.map(reduced));
  return texts.map((word, i) => ({ text: word, ordinary: own[i]! || isOrdinaryWord(reduced(word)) }));
}

/** The title within one candidate stretch of the message, or null. */
function cutTitle(candidate: string | null): string | null {
  if (candidate === null) return null;
  const list = wordsOf(candidate.replace(/[?!,;"“”„«»()]/g, ' '));
  // Leading ordinary words go, unless one may begin a title and a real word follows it.
  while (list.length && list[0]!.ordinary) {
    const next = list[1];
    if (startsTitles(list[0]!.text) && next !== undefined && (!next.ordinary || onlyDigits(next.text))) break;
    list.shift();
  }
  // The title ends before the first ordinary word that cannot be part of one.
  const end = list.findIndex((word, i) =>
    i > 0 && word.ordinary && !onlyDigits(word.text) && !JOINING.has(word.text.toLowerCase()));
  if (end > 0) list.length = end;
  while (list.length && list[list.length - 1]!.ordinary) {
    if (list.length > 1 && onlyDigits(list[list.length - 1]!.text)) break;
    list.pop();
  }
  // Only ordinary words, numbers and marks left ("red 200", "dark 2", "red -") are no title.
  if (list.length > 6 || list.every((word) => word.ordinary || reduced(word.text) === '')) return null;
  const title = list.map((word) => word.text).join(' ').replace(/[.:-]+$/, '').trim();
  if ((title.match(/[a-zA-Z0-9]/g) ?? []).length < 2) return null;
  return title === title.toLowerCase() ? titleCase(title) : title;
}

/** The text after a word (its first or last occurrence) followed by blanks. */
function after(text: string, words: string, last = false): string | null {
  const found = [...text.matchAll(new RegExp(`(?<![a-z0-9])(?:${words})\\s+`, 'gi'))];
  const m = last ? found[found.length - 1] : found[0];
  return m ? text.slice(m.index + m[0].length) : null;
}

function before(text: string, test: RegExp): string | null {
  const m = test.exec(text);
  return m ? text.slice(0, m.index) : null;
}

const NAMING_WORD = /\s(?:colou?r\s)?(?:settings?|colou?rs?|preset|look)(?![a-z0-9])/i;
const PAUSE = /,| but(?![a-z0-9])| - /i;

/** A guess at the title of the game a request is about, or null. */
export function extractTitle(message: string): string | null {
  const text = message.replace(/’/g, "'").trim();
  const first = wordsOf(text)[0];
  const candidates = [
    () => after(text, 'for|playing|play'),
    () => after(text, 'in|on', true),
    () => after(text, 'make'),
    () => before(text, NAMING_WORD),
    () => before(text, PAUSE),
    () => (!first || (first.ordinary && !startsTitles(first.text)) ? null : text),
  ];
  for (const candidate of candidates) {
    const title = cutTitle(candidate());
    if (title !== null) return title;
  }
  return null;
}
