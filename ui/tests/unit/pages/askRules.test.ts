import { describe, expect, test } from 'vitest';
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import { guessedGame } from '../../../src/assistant/guess';
import type { GameProfile } from '../../../src/assistant/types';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { diagnoseText, findGameTarget, saveName, storedLookFor } from '../../../src/pages/ask/askRules';
import { sampleConfig } from '../../../src/sample/sampleState';
import type { Config } from '../../../src/types/config';
import type { EngineStatus } from '../../../src/types/engine';
import type { RunningApp } from '../../../src/types/system';

const game = (id: string) => GAME_CATALOG.find((g) => g.id === id)!;
const app = (exe: string, title = exe): RunningApp => ({ exe, title });
const withGames = (games: Config['games']): Config => ({ ...sampleConfig(), games });
const look = (saturation: number) => ({ ...LOOK_DEFAULTS, saturation });

describe('findGameTarget', () => {
  const apex = game('apex');
  const madeUp: GameProfile = { ...guessedGame('Hollow Tree Valley'), exes: [] };
  test.each([
    ['a configured entry by exe', apex, withGames([{ exe: 'r5apex.exe', name: 'My Apex', look: look(120) }]), [],
      { exe: 'r5apex.exe', name: 'My Apex' }],
    ['a configured entry by its compact name', apex, withGames([{ exe: 'apex.exe', name: 'APEX legends!', look: look(120) }]),
      [app('r5apex.exe')], { exe: 'apex.exe', name: 'APEX legends!' }],
    ['a running app by exe before one by title', apex, withGames([]), [app('other.exe', 'Apex Legends'), app('r5apex_dx12.exe')],
      { exe: 'r5apex_dx12.exe', name: 'Apex Legends' }],
    ['a running app by its title', madeUp, withGames([]), [app('htv-win64.exe', 'Hollow Tree Valley')],
      { exe: 'htv-win64.exe', name: 'Hollow Tree Valley' }],
    ['a running app by its compacted exe', madeUp, withGames([]), [app('Hollow_Tree_Valley.EXE', 'Launcher')],
      { exe: 'Hollow_Tree_Valley.EXE', name: 'Hollow Tree Valley' }],
    ['a running app whose exe starts with a long name', madeUp, withGames([]), [app('hollowtreevalleyclient.exe', 'x')],
      { exe: 'hollowtreevalleyclient.exe', name: 'Hollow Tree Valley' }],
    ['no prefix match below six characters', { ...guessedGame('Hunt'), exes: [] }, withGames([]), [app('huntgame.exe', 'x')], null],
    ["the catalogue's first exe when nothing runs", apex, withGames([]), [], { exe: 'r5apex.exe', name: 'Apex Legends' }],
    ['nothing for a game without an exe', madeUp, withGames([]), [app('chrome.exe', 'New Tab')], null],
  ] as [string, GameProfile, Config, RunningApp[], unknown][])('%s', (_, g, config, apps, want) => {
    expect(findGameTarget(g, config, apps)).toEqual(want);
  });

  test("the stored look is the game's entry, else the everywhere look", () => {
    const config = withGames([{ exe: 'r5apex.exe', name: 'Apex', look: look(140) }]);
    expect(storedLookFor(game('apex'), config, []).saturation).toBe(140);
    expect(storedLookFor(game('cs2'), config, [])).toEqual(config.defaultLook);
    expect(storedLookFor(null, config, [])).toEqual(config.defaultLook);
  });
});

test.each([
  ['Counter-Strike 2', 190, 'Counter-Strike 2 \u00b7 190%'],
  [null, 190, 'My look \u00b7 190%'],
  ['The Elder Scrolls V: Skyrim Special Edition', 185, 'The Elder Scrolls V: Skyrim Special Edit'],
])('the saved name of %s at %d', (name, saturation, want) => {
  expect(saveName(name, look(saturation))).toBe(want);
});

describe('diagnoseText', () => {
  const fine: EngineStatus = {
    filterOk: true, filterError: null, nvidia: [], nvidiaError: null, toneAmount: 1, toneError: null,
  };
  const base = { config: sampleConfig(), engine: fine, live: true, forGame: true, apps: [] as RunningApp[] };
  const FINE = 'Brivel itself looks fine. If the game is in exclusive fullscreen, Windows hides color filters there: switch the game to borderless or windowed fullscreen.';
  test.each([
    ['nothing wrong', {}, FINE],
    ['a missing engine status counts as fine', { engine: null }, FINE],
    ['a filter that failed without its own text', { engine: { ...fine, filterOk: false } },
      "The color filter isn't running. Saturation can't reach the screen."],
    ['a tone curve held back', { engine: { ...fine, toneAmount: 0.604 } },
      'Windows is only letting 60% of the brightness change through. "Allow full range" on the Boost & Zoom page fixes that.'],
    ['a tone error with the whole curve', { engine: { ...fine, toneError: 'refused' } },
      'Windows is only letting 100% of the brightness change through. "Allow full range" on the Boost & Zoom page fixes that.'],
    ['per-game looks off', { config: { ...sampleConfig(), autoSwitch: false } },
      "Switching looks per game is off, so game looks don't turn on. It's on the Games page."],
    ['per-game looks off do not matter for everywhere', { config: { ...sampleConfig(), autoSwitch: false }, forGame: false }, FINE],
    ['a configured game in front of an everywhere change', { forGame: false, apps: [app('discord.exe'), app('cs2.exe'), app('valorant-win64-shipping.exe')] },
      "Counter-Strike 2 has its own look, so changes for everywhere don't show there. Say the game's name with your request."],
    ['everything at once, in order', {
      config: { ...sampleConfig(), enabled: false, autoSwitch: false }, live: false,
      engine: { ...fine, filterOk: false, filterError: 'No filter.', toneAmount: 0.5 },
    }, 'Colors are switched off at the top right, so nothing can show. Turn that on first. '
      + '"Change my screen right away" is off, so you need to press Apply under a suggestion. '
      + "No filter. Saturation can't reach the screen. "
      + 'Windows is only letting 50% of the brightness change through. "Allow full range" on the Boost & Zoom page fixes that. '
      + "Switching looks per game is off, so game looks don't turn on. It's on the Games page."],
  ])('%s', (_, facts, want) => {
    expect(diagnoseText({ ...base, ...facts } as Parameters<typeof diagnoseText>[0])).toBe(want);
  });
});
