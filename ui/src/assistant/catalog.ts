// The games and maps the assistant knows, built once from the fixed tables.
import { DETAILED_GAME_TRAITS, DETAILED_GAMES } from './data/detailedGames';
import { GAME_MAP_ROWS } from './data/gameMaps';
import { MORE_GAMES } from './data/moreGames';
import { TRAIT_SCENES } from './data/scenes';
import { compactId } from './names';
import type { GameMap, GameProfile, Kind, Scene, Trait } from './types';

/** The scene of the first trait-scene pair whose trait is among the traits; dusk without one. */
export function sceneForTraits(traits: readonly Trait[]): Scene {
  return TRAIT_SCENES.find(([trait]) => traits.includes(trait))?.[1] ?? 'dusk';
}

function fields(row: string): string[] {
  return row.split('|').map((field) => field.trim());
}

function list(field: string | undefined, separator: string | RegExp): string[] {
  return (field ?? '').split(separator).map((item) => item.trim()).filter(Boolean);
}

/** One catalogue row: name | extra aliases | kind | traits | solo. */
export function moreGameProfile(row: string): GameProfile {
  const [name = '', extra, kind, traitField, solo] = fields(row);
  const traits = list(traitField, / +/) as Trait[];
  return {
    id: compactId(name),
    name,
    aliases: [name.toLowerCase(), ...list(extra, ',')],
    exes: [],
    kind: kind as Kind,
    scene: sceneForTraits(traits),
    traits,
    solo: solo === 'solo',
  };
}

/** One map row: game id | map name | extra aliases | traits | *. */
export function gameMap(row: string): GameMap {
  const [game = '', name = '', extra, traitField, unique] = fields(row);
  return {
    game,
    name,
    aliases: [name.toLowerCase().replace(/['’]/g, ''), ...list(extra, ',')],
    traits: list(traitField, / +/) as Trait[],
    unique: unique === '*',
  };
}

function frozen<T extends object>(record: T): Readonly<T> {
  for (const value of Object.values(record)) if (Array.isArray(value)) Object.freeze(value);
  return Object.freeze(record);
}

/** Every known game: the detailed records first, in the order that decides recognition ties. */
export const GAME_CATALOG: readonly GameProfile[] = Object.freeze([
  ...DETAILED_GAMES.map((game) => ({ ...game, traits: DETAILED_GAME_TRAITS[game.id] ?? [] })),
  ...MORE_GAMES.map(moreGameProfile),
].map(frozen));

export const GAME_MAPS: readonly GameMap[] = Object.freeze(GAME_MAP_ROWS.map(gameMap).map(frozen));
