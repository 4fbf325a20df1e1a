// What the Color page derives from the settings and the live state.
import { KNOWN_GAMES } from '../../data/sceneLooks';
import type { EditTarget } from '../../lib/frameRules';
import { completeLook } from '../../lib/look';
import type { Config, GameLook, Look } from '../../types/config';
import type { Active } from '../../types/engine';

/** The game whose look is edited; none for the everywhere look or a game that has gone. */
export function editedGame(config: Pick<Config, 'games'>, target: EditTarget): GameLook | undefined {
  return target.kind === 'game' ? config.games.find((g) => g.exe === target.exe) : undefined;
}

/** The look the edit target has stored, complete whatever the settings file held. */
export function storedLook(config: Pick<Config, 'defaultLook'>, game: GameLook | undefined): Look {
  return completeLook(game?.look ?? config.defaultLook);
}

/** The scene-look group a page opens on: the edited game's known group, else "any". */
export function startGroup(game: GameLook | undefined): string {
  return KNOWN_GAMES.find((k) => k.exe !== undefined && k.exe === game?.exe)?.id ?? 'any';
}

/** What the live badge adds after "Live": why the screen shows what it shows. */
export function liveDetail(active: Active | null): string {
  if (!active) return '';
  if (active.boost > 0) return 'Dira Zured';
  if (active.source.kind === 'game') return active.source.name;
  if (active.source.kind === 'compare') return 'Comparing';
  return '';
}
