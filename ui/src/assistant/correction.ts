// Typo correction towards a short vocabulary, and the test for ordinary words.
import { CORRECTION_WORDS } from './data/correctionWords';
import { ORDINARY_WORDS } from './data/ordinaryWords';

const CORRECTION_SET = new Set(CORRECTION_WORDS);
const ORDINARY_SET = new Set(ORDINARY_WORDS);
const KNOWN = (word: string) => CORRECTION_SET.has(word) || ORDINARY_SET.has(word);

/**
 * Optimal string alignment distance (two swapped neighbours count as one edit), or limit + 1
 * when the lengths alone differ by more than the limit.
 */
export function editDistance(a: string, b: string, limit: number): number {
  if (Math.abs(a.length - b.length) > limit) return limit + 1;
  // The table D, row after row in one flat array: D[i][j] is d[i * width + j].
  const width = b.length + 1;
  const d = new Uint32Array((a.length + 1) * width);
  for (let j = 0; j <= b.length; j++) d[j] = j;
  for (let i = 1; i <= a.length; i++) {
    d[i * width] = i;
    for (let j = 1; j <= b.length; j++) {
      const cost = a[i - 1] === b[j - 1] ? 0 : 1;
      let best = Math.min(d[(i - 1) * width + j] + 1, d[i * width + j - 1] + 1,
        d[(i - 1) * width + j - 1] + cost);
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) {
        best = Math.min(best, d[(i - 2) * width + j - 2] + 1);
      }
      d[i * width + j] = best;
    }
  }
  return d[a.length * width + b.length];
}

// Each word is looked up once for the life of the page; a word with no near entry is kept as
// itself. The cache only ever holds words of five or more letters that neither list has.
const corrections = new Map<string, string>();

/** The word itself, or the correction word it is taken for. */
export function correctWord(word: string): string {
  if (word.length < 5 || KNOWN(word)) return word;
  const cached = corrections.get(word);
  if (cached !== undefined) return cached;
  const limit = word.length >= 8 ? 2 : 1;
  let best = word;
  let bestDistance = limit + 1;
  for (const entry of CORRECTION_WORDS) {
    if (entry.length < 4 || entry[0] !== word[0]) continue;
    const distance = editDistance(word, entry, limit);
    if (distance < bestDistance) {
      best = entry;
      bestDistance = distance;
    }
  }
  corrections.set(word, best);
  return best;
}

function plainlyOrdinary(word: string): boolean {
  return KNOWN(word) || KNOWN(correctWord(word)) || /^[0-9.%+-]+$/.test(word);
}

/** Whether a word (lower case, only a-z and 0-9) is ordinary, and so no part of a game title. */
export function isOrdinaryWord(word: string): boolean {
  if (plainlyOrdinary(word)) return true;
  const squeezed = word.replace(/([a-z])\1{2,}/g, '$1');
  return squeezed !== word && plainlyOrdinary(squeezed);
}
