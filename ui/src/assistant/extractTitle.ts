// The title of a game the catalogue lacks, cut out of the wording of a request.
import { isOrdinaryWord } from './correction';
import { TITLE_START_WORDS } from './data/recognitionWords';
import { titleCase } from './names';

const reduced = (word: string) => word.toLowerCase().replace(/[^a-z0-9]/g, '');
const ordinary = (word: string) => isOrdinaryWord(reduced(word));
const onlyDigits = (word: string) => /^[0-9]+$/.test(word);
const TITLE_STARTS = new Set(TITLE_START_WORDS);
const startsTitles = (word: string) => TITLE_STARTS.has(reduced(word));
const JOINING = new Set(['of', 'the', 'and', 'in', 'to', 'on', 'a', 'for']);

/** The title within one candidate stretch of the message, or null. */
function cutTitle(candidate: string | null): string | null {
  if (candidate === null) return null;
  const words = candidate.replace(/[?!,;"“”„«»()]/g, ' ').split(/\s+/).filter(Boolean);
  // Leading ordinary words go, unless one may begin a title and a real word follows it.
  while (words.length && ordinary(words[0]!)) {
    const next = words[1];
    if (startsTitles(words[0]!) && next !== undefined && (!ordinary(next) || onlyDigits(next))) break;
    words.shift();
  }
  // The title ends before the first ordinary word that cannot be part of one.
  const end = words.findIndex((word, i) =>
    i > 0 && ordinary(word) && !onlyDigits(word) && !JOINING.has(word.toLowerCase()));
  if (end > 0) words.length = end;
  while (words.length && ordinary(words[words.length - 1]!)) {
    if (words.length > 1 && onlyDigits(words[words.length - 1]!)) break;
    words.pop();
  }
  if (words.length === 0 || words.length > 6) return null;
  const title = words.join(' ').replace(/[.:-]+$/, '');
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
  const first = text.split(/\s+/)[0] ?? '';
  const candidates = [
    () => after(text, 'for|playing|play'),
    () => after(text, 'in|on', true),
    () => after(text, 'make'),
    () => before(text, NAMING_WORD),
    () => before(text, PAUSE),
    () => (ordinary(first) && !startsTitles(first) ? null : text),
  ];
  for (const candidate of candidates) {
    const title = cutTitle(candidate());
    if (title !== null) return title;
  }
  return null;
}
