// The game a message is about: a known game, one of the user's own, or a guessed title.
import { GAME_CATALOG, GAME_MAPS } from './catalog';
import { extractTitle } from './extractTitle';
import { findCatalogGame, findLocalGame } from './findGame';
import { guessSequel, guessedGame } from './guess';
import { gameFromMap } from './maps';
import { normalizeName } from './names';
import type { GameProfile, LocalGame } from './types';

/** A copy of the game with the local exe first among its exes. */
function withExe(game: GameProfile, exe: string): GameProfile {
  if (!exe) return game;
  return { ...game, exes: [exe, ...game.exes.filter((known) => known !== exe)] };
}

export function recognizeGame(message: string, local: readonly LocalGame[]): GameProfile | null {
  const known = guessSequel(message, findCatalogGame(message)) ?? gameFromMap(message);
  const mine = findLocalGame(message, local);
  if (mine) {
    const cat = findCatalogGame(mine.name);
    if (cat && (!known || known.id === cat.id)) return withExe(cat, mine.exe);
    if (!known || normalizeName(mine.name).length > known.name.length) {
      return guessedGame(mine.name, message, mine.exe || undefined);
    }
  }
  if (known) {
    const installed = local.find((game) => game.exe && findCatalogGame(game.name)?.id === known.id);
    return installed ? withExe(known, installed.exe) : known;
  }
  const title = extractTitle(message);
  if (title === null) return null;
  const titleName = normalizeName(title);
  const map = GAME_MAPS.find((row) => row.aliases.includes(titleName));
  const game = map && GAME_CATALOG.find((entry) => entry.id === map.game);
  return game ?? guessedGame(title, message);
}
