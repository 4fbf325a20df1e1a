// Games named in a message: from the catalogue, and from the user's own games.
import { GAME_CATALOG } from './catalog';
import { isAmbiguousName, mentions } from './mentions';
import { nameVariants } from './nameVariants';
import { compactId, normalizeName, padded } from './names';
import type { GameProfile, LocalGame } from './types';

interface CatalogName { game: GameProfile; alias: string; place: number }

/**
 * Every catalogue name in normalised form, filed under its first word: a text can only hold a
 * name whose first word it has, so only those names need a closer look.
 */
const NAMES_BY_FIRST_WORD = new Map<string, CatalogName[]>();
let place = 0;
for (const game of GAME_CATALOG) {
  for (const alias of game.aliases.map(normalizeName).filter(Boolean)) {
    const first = alias.split(' ')[0]!;
    const names = NAMES_BY_FIRST_WORD.get(first) ?? [];
    names.push({ game, alias, place: place++ });
    NAMES_BY_FIRST_WORD.set(first, names);
  }
}

/** The catalogue entry that the text names; the longest name wins, then catalogue order. */
export function findCatalogGame(text: string): GameProfile | null {
  const words = padded(normalizeName(text));
  let best: CatalogName | null = null;
  for (const word of new Set(words.split(' '))) {
    for (const name of NAMES_BY_FIRST_WORD.get(word) ?? []) {
      const better = !best || name.alias.length > best.alias.length
        || (name.alias.length === best.alias.length && name.place < best.place);
      if (better && mentions(words, name.alias)) best = name;
    }
  }
  return best?.game ?? null;
}

/**
 * The user's own game that the message names, by any form of its name. A long name also counts
 * written without its blanks: "eldenring" finds "Elden Ring".
 */
export function findLocalGame(message: string, local: readonly LocalGame[]): LocalGame | null {
  const words = padded(normalizeName(message));
  const compact = compactId(message);
  let best: LocalGame | null = null;
  let bestLength = 0;
  for (const game of local) {
    for (const variant of nameVariants(game.name)) {
      if (variant.length <= bestLength) continue;
      const joined = compactId(variant);
      if (mentions(words, variant)
        || (!isAmbiguousName(variant) && joined.length >= 6 && compact.includes(joined))) {
        best = game;
        bestLength = variant.length;
      }
    }
  }
  return best;
}
