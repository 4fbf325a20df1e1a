// Word tests on blank-padded text.
//
// A word table entry is a whole word or a phrase of whole words with single blanks. An entry
// ending in "…" stands for any word that begins so, and one ending in "(s)" is meant with or
// without a final s. Only fixed entries become regular expressions, through `entrySource`,
// which escapes every other character; names and messages are only ever the text a test reads.

const SPECIALS = /[.*+?^${}()|[\]\\/-]/g;

function escapeRegExp(text: string): string {
  return text.replace(SPECIALS, '\\$&');
}

/** The regular expression source of one table entry, without the word bounds. */
export function entrySource(entry: string): string {
  if (entry.endsWith('…')) return `${escapeRegExp(entry.slice(0, -1))}[^ ]*`;
  if (entry.endsWith('(s)')) return `${escapeRegExp(entry.slice(0, -3))}s?`;
  return escapeRegExp(entry);
}

/** Any one of the entries; longer entries are tried first, so a phrase wins over its first word. */
export function anyOf(entries: readonly string[]): string {
  const sorted = [...entries].sort((a, b) => b.length - a.length);
  return `(?:${sorted.map(entrySource).join('|')})`;
}

/** An optional slot of a phrase: the slot and its blank may be absent. */
export interface Optional { optional: readonly string[] }
export type Slot = readonly string[] | Optional;

export const optional = (entries: readonly string[]): Optional => ({ optional: entries });

/** Slots one after another, a single blank between each, optional slots allowed to be missing. */
export function phrase(...slots: Slot[]): string {
  let source = '';
  let started = false;
  for (const slot of slots) {
    if ('optional' in slot) {
      // An optional slot owns the blank that joins it to the rest of the phrase.
      source += started ? `(?: ${anyOf(slot.optional)})?` : `(?:${anyOf(slot.optional)} )?`;
    } else {
      source += (started ? ' ' : '') + anyOf(slot);
      started = true;
    }
  }
  return source;
}

/** A test for whole words or phrases, matching every occurrence. */
export function wordTest(source: string): RegExp {
  return new RegExp(`(?<= )${source}(?= )`, 'g');
}

/** The test for any entry of a word table. */
export function tableTest(entries: readonly string[]): RegExp {
  return wordTest(anyOf(entries));
}

export function has(text: string, test: RegExp): boolean {
  test.lastIndex = 0;
  return test.test(text);
}

/** The first occurrence, or null. */
export function firstMatch(text: string, test: RegExp): RegExpExecArray | null {
  test.lastIndex = 0;
  return test.exec(text);
}

/** Every occurrence replaced by one blank. */
export function removeAll(text: string, test: RegExp): string {
  return text.replace(test, ' ');
}

/** The first occurrence replaced by one blank. */
export function removeFirst(text: string, test: RegExp): string {
  const m = firstMatch(text, test);
  return m ? text.slice(0, m.index) + ' ' + text.slice(m.index + m[0].length) : text;
}
