// Maps named in a message, and games narrowed to one map.
import { GAME_CATALOG, GAME_MAPS, sceneForTraits } from './catalog';
import { holds, normalizeName, padded } from './names';
import type { GameMap, GameProfile } from './types';

/** A map that is not unique is only taken as named in a context such as "on ascent". */
function namedInContext(text: string, alias: string): boolean {
  return ['on', 'for', 'in'].some((word) => holds(text, `${word} ${alias}`))
    || ['map', 'is', 'look', 'looks'].some((word) => holds(text, `${alias} ${word}`));
}

/**
 * The map the message names: among the game's maps, or among the unique maps without a game.
 * The longest name wins, then table order.
 */
export function findMap(message: string, game: GameProfile | null): GameMap | null {
  const text = padded(normalizeName(message));
  let best: GameMap | null = null;
  let bestLength = 0;
  for (const map of GAME_MAPS) {
    if (game ? map.game !== game.id : !map.unique) continue;
    for (const alias of map.aliases) {
      if (alias.length <= bestLength || !holds(text, alias)) continue;
      if (map.unique || namedInContext(text, alias)) {
        best = map;
        bestLength = alias.length;
      }
    }
  }
  return best;
}

/** The game of a unique map that the message names. */
export function gameFromMap(message: string): GameProfile | null {
  const map = findMap(message, null);
  return map ? GAME_CATALOG.find((game) => game.id === map.game) ?? null : null;
}

/** A copy of the game that looks like the map. */
export function withMap(game: GameProfile, map: GameMap): GameProfile {
  return { ...game, traits: map.traits, scene: sceneForTraits(map.traits), map: map.name };
}
