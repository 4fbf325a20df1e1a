// The Ask page's decisions that need no core: where a game's look is stored, what a saved look
// is called, and why a change may not reach the screen.
import { compactId } from '../../assistant/names';
import type { GameProfile } from '../../assistant/types';
import type { Config, Look } from '../../types/config';
import type { EngineStatus } from '../../types/engine';
import type { RunningApp } from '../../types/system';

/** Where a game's look is stored: a game entry of the configuration. */
export interface GameTarget {
  exe: string;
  name: string;
}

const withoutExe = (exe: string) => exe.replace(/\.exe$/i, '');

function appMatches(app: RunningApp, name: string): boolean {
  const exe = compactId(withoutExe(app.exe));
  return compactId(app.title) === name || exe === name || (name.length >= 6 && exe.startsWith(name));
}

/**
 * Where a look for the game goes: its configured entry, else a running program that is the
 * game, else the catalogue's first exe for it; null when the game cannot be placed on this PC.
 */
export function findGameTarget(game: GameProfile, config: Config, apps: readonly RunningApp[]): GameTarget | null {
  const names = [game.name, ...game.aliases].map(compactId).filter(Boolean);
  const entry = config.games.find((g) => game.exes.includes(g.exe) || names.includes(compactId(g.name)));
  if (entry) return { exe: entry.exe, name: entry.name };
  const app = apps.find((a) => game.exes.includes(a.exe))
    ?? apps.find((a) => names.some((name) => appMatches(a, name)));
  if (app) return { exe: app.exe, name: game.name };
  const exe = game.exes[0];
  return exe ? { exe, name: game.name } : null;
}

/** The look stored now for a game (its entry's, else the everywhere look), or the everywhere look. */
export function storedLookFor(game: GameProfile | null, config: Config, apps: readonly RunningApp[]): Look {
  const target = game && findGameTarget(game, config, apps);
  return (target && config.games.find((g) => g.exe === target.exe)?.look) ?? config.defaultLook;
}

/** "Counter-Strike 2 · 190%", or "My look · 190%" without a game, at most 40 characters. */
export function saveName(gameName: string | null, look: Look): string {
  return [...`${gameName ?? 'My look'} \u00b7 ${look.saturation}%`].slice(0, 40).join('');
}

export interface DiagnosisFacts {
  config: Config;
  /** Missing counts as fine. */
  engine: EngineStatus | null | undefined;
  live: boolean;
  /** The change was for a game. */
  forGame: boolean;
  apps: readonly RunningApp[];
}

/** Every reason that applies why a change does not show, in order; a clean bill without one. */
export function diagnoseText({ config, engine, live, forGame, apps }: DiagnosisFacts): string {
  const notes: string[] = [];
  if (!config.enabled) notes.push('Colors are switched off at the top right, so nothing can show. Turn that on first.');
  if (!live) notes.push('"Change my screen right away" is off, so you need to press Apply under a suggestion.');
  if (engine && engine.filterOk === false) {
    notes.push(`${engine.filterError ?? "The color filter isn't running."} Saturation can't reach the screen.`);
  }
  if (engine && (engine.toneError || (engine.toneAmount ?? 0) < 0.99)) {
    const share = Math.round((engine.toneAmount ?? 0) * 100);
    notes.push(`Windows is only letting ${share}% of the brightness change through. "Allow full range" on the Boost & Zoom page fixes that.`);
  }
  if (forGame && !config.autoSwitch) {
    notes.push("Switching looks per game is off, so game looks don't turn on. It's on the Games page.");
  }
  if (!forGame) {
    const running = apps.map((app) => config.games.find((g) => g.exe === app.exe)).find(Boolean);
    if (running) {
      notes.push(`${running.name} has its own look, so changes for everywhere don't show there. Say the game's name with your request.`);
    }
  }
  if (notes.length === 0) {
    notes.push('Brivel itself looks fine. If the game is in exclusive fullscreen, Windows hides color filters there: switch the game to borderless or windowed fullscreen.');
  }
  return notes.join(' ');
}
