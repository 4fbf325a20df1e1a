// What the Games page decides by: present games, known games, starting looks and scenes.
import { describe, expect, test } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { sampleConfig } from '../../../src/sample/sampleState';
import {
  addedEntry, alreadyPresent, gameInFront, knownGameFor, startingLook, thumbnailScene, titleCut,
} from '../../../src/pages/games/gameRules';
import type { GameLook } from '../../../src/types/config';

describe('Games', () => {
  const games: GameLook[] = sampleConfig().games;

  test.each([
    ['CS2.EXE ', true],
    ['cs2.exe', true],
    // No ".exe" is added for the check: the core will replace that entry instead.
    ['cs2', false],
    ['', false],
  ])('"%s" is already present: %s', (typed, present) => {
    expect(alreadyPresent(games, typed)).toBe(present);
  });

  test.each([
    ['valorant', 'valorant'],
    ['valorant.exe', 'valorant'],
    ['VALORANT-Win64-Shipping.exe', 'valorant'],
    ['r5', 'apex'],
    ['cs2', 'cs2'],
    ['grimholtclient.exe', 'grimholt'],
    ['fortnite', 'fortnite'],
    ['notepad.exe', undefined],
    ['   ', undefined],
  ])('the known game of "%s" is %s', (typed, id) => {
    expect(knownGameFor(typed)?.id).toBe(id);
  });

  test('a known game starts with its group\'s first look, any other game with the everywhere look', () => {
    const config = { defaultLook: { ...LOOK_DEFAULTS, saturation: 230, vibrance: 50 } };
    expect(startingLook(config, 'grimholtclient.exe')).toMatchObject({ saturation: 215, vibrance: 80, temperature: -10, shadows: 18 });
    expect(startingLook(config, 'cs2')).toMatchObject({ saturation: 170, vibrance: 75, contrast: 106 });
    expect(startingLook(config, 'r5')).toMatchObject({ saturation: 190, temperature: -6 });
    expect(startingLook(config, 'hollow_knight.exe')).toBe(config.defaultLook);
  });

  test.each([
    ['grimholtclient.exe', 'forest'],
    ['cs2.exe', 'desert'],
    ['valorant-win64-shipping.exe', 'arena'],
    ['fortniteclient-win64-shipping.exe', 'arena'],
    ['r5apex.exe', 'desert'],
    ['cs2', 'dusk'],
    ['discord.exe', 'dusk'],
  ])('a listed %s shows the %s scene', (exe, scene) => {
    expect(thumbnailScene(exe)).toBe(scene);
  });

  test('the added entry is found by the key or the key with ".exe", never by a whole path', () => {
    expect(addedEntry(games, ' CS2 ')?.name).toBe('Counter-Strike 2');
    expect(addedEntry(games, 'valorant-win64-shipping.exe')?.name).toBe('Valorant');
    expect(addedEntry(games, 'C:\\Games\\cs2.exe')).toBeUndefined();
  });

  test('titles are trimmed and cut by characters; the game in front is only a game source', () => {
    const title = `  ${'x'.repeat(50)}  `;
    expect([titleCut(title, 30).length, titleCut(title, 40).length]).toEqual([30, 40]);
    expect(titleCut('VALORANT  ', 30)).toBe('VALORANT');
    expect(gameInFront({ kind: 'game', exe: 'cs2.exe' })).toBe('cs2.exe');
    for (const kind of ['default', 'editing', 'compare', 'paused']) expect(gameInFront({ kind })).toBeUndefined();
    expect(gameInFront(undefined)).toBeUndefined();
  });
});
