// A message with the names of its game cut out, so that "Dark Souls" asks for nothing dark.
import { findLocalGame } from './findGame';
import { nameVariants } from './nameVariants';
import { normalizeName } from './names';
import type { GameProfile, LocalGame } from './types';

/**
 * The first place where a name form (in `normalizeName` form) stands as whole words in the
 * text, read as `normalizeName` reads it: [start, end) of the text as typed, or null.
 */
function findName(text: string, form: string): [number, number] | null {
  // The normalised text, with the place in `text` that each of its letters and digits came from.
  let view = ' ';
  const from: number[] = [-1];
  for (let i = 0; i < text.length; i++) {
    for (const c of text[i]!.toLowerCase()) {
      if (/['’™®©]/.test(c)) continue;
      if (/[a-z0-9]/.test(c)) {
        view += c;
        from.push(i);
      } else if (!view.endsWith(' ')) {
        view += ' ';
        from.push(-1);
      }
    }
  }
  if (!view.endsWith(' ')) view += ' ';
  const at = view.indexOf(` ${form} `);
  if (at < 0) return null;
  return [from[at + 1]!, from[at + form.length]! + 1];
}

/**
 * The text with every occurrence of the name forms replaced, longest forms first. Only the names
 * go: the rest stays as typed, so a comma still ends its clause and "1.2" is still a number.
 */
export function cutNames(text: string, forms: readonly string[], replacement: string): string {
  // A stable sort keeps equal lengths in order, and "dark souls 3" goes whole before
  // "dark souls" could leave its number behind.
  const ordered = forms.filter(Boolean).sort((a, b) => b.length - a.length);
  let out = text;
  for (const form of ordered) {
    for (let span = findName(out, form); span; span = findName(out, form)) {
      out = out.slice(0, span[0]) + replacement + out.slice(span[1]);
    }
  }
  return out;
}

export function stripGameNames(message: string, game: GameProfile | null,
  local: readonly LocalGame[]): string {
  if (!game) return message;
  const sources = [game.name, ...game.aliases];
  const mine = findLocalGame(message, local);
  if (mine) sources.push(mine.name);
  const forms = sources.flatMap((source) => [...nameVariants(source), normalizeName(source)]);
  return cutNames(message, forms, ' ').replace(/ {2,}/g, ' ').trim();
}
