// The two forms in which the assistant compares names.

/** Lower case with every character other than a-z and 0-9 removed: "R.E.P.O." gives "repo". */
export function compactId(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9]/g, '');
}

/** Lower case, without apostrophes and trade marks, every other run of punctuation one blank. */
export function normalizeName(text: string): string {
  return text
    .toLowerCase()
    .replace(/['’™®©]/g, '')
    .replace(/[^a-z0-9]+/g, ' ')
    .trim();
}

/** One blank at each end, so that whole words can be found by their blanks. */
export function padded(text: string): string {
  return ` ${text} `;
}

/** Whether a padded text holds the words with a blank on each side. */
export function holds(text: string, words: string): boolean {
  return text.includes(` ${words} `);
}

/** Each word's first letter upper-cased: "forza horizon 7" gives "Forza Horizon 7". */
export function titleCase(text: string): string {
  return text.replace(/(^| )([^ ])/g, (_, gap: string, first: string) => gap + first.toUpperCase());
}
