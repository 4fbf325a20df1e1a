// What the Games page and its add dialog derive from the known games and the settings.
import { KNOWN_GAMES, SCENE_LOOKS, type KnownGame, type SceneLook } from '../../data/sceneLooks';
import type { SceneName } from '../../scenes/painters';
import type { Config, GameLook, Look } from '../../types/config';

/** The text an exe field is compared by: trimmed and lower case, with no ".exe" added. */
export const exeKey = (exeText: string): string => exeText.trim().toLowerCase();

/** Some stored game already has exactly the typed exe (no ".exe" is added for the check). */
export function alreadyPresent(games: readonly GameLook[], exeText: string): boolean {
  const key = exeKey(exeText);
  return games.some((g) => g.exe === key);
}

/**
 * The known game a typed exe names: the first whose exe equals the key, or begins with the
 * key less one trailing ".exe" (so "valorant" finds Valorant and "r5" Apex Legends).
 */
export function knownGameFor(exeText: string): KnownGame | undefined {
  const key = exeKey(exeText);
  if (key === '') return undefined;
  const stem = key.endsWith('.exe') ? key.slice(0, -4) : key;
  return KNOWN_GAMES.find((k) => k.exe !== undefined && (k.exe === key || k.exe.startsWith(stem)));
}

/** A known game's representative: the first ready-made look of its group. */
const firstSceneLook = (game: KnownGame | undefined): SceneLook | undefined =>
  game && SCENE_LOOKS.find((s) => s.game === game.id);

/** The look a newly added game starts with. */
export function startingLook(config: Pick<Config, 'defaultLook'>, exeText: string): Look {
  return firstSceneLook(knownGameFor(exeText))?.look ?? config.defaultLook;
}

/** The scene of a listed game's thumbnail: its known game's first look's, else dusk. */
export function thumbnailScene(exe: string): SceneName {
  return firstSceneLook(KNOWN_GAMES.find((k) => k.exe === exe))?.scene ?? 'dusk';
}

/** The stored entry an add made: looked up by the key, or the key with ".exe". */
export function addedEntry(games: readonly GameLook[], exeText: string): GameLook | undefined {
  const key = exeKey(exeText);
  return games.find((g) => g.exe === key || g.exe === `${key}.exe`);
}

/** A running program's title, trimmed and cut to `max` characters. */
export const titleCut = (title: string, max: number): string => [...title.trim()].slice(0, max).join('');

/** The game in front, when the look on screen is a game's. */
export function gameInFront(source: { kind: string; exe?: string } | undefined): string | undefined {
  return source?.kind === 'game' ? source.exe : undefined;
}
