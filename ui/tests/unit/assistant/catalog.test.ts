import { describe, expect, test } from 'vitest';
import { GAME_CATALOG, GAME_MAPS, moreGameProfile, sceneForTraits } from '../../../src/assistant/catalog';
import { DETAILED_GAMES } from '../../../src/assistant/data/detailedGames';
import { MORE_GAMES } from '../../../src/assistant/data/moreGames';
import { ORDINARY_WORDS } from '../../../src/assistant/data/ordinaryWords';
import { compactId, normalizeName } from '../../../src/assistant/names';
import { KINDS, SCENES, TRAIT_IDS, type Trait } from '../../../src/assistant/types';

const more = MORE_GAMES.map(moreGameProfile);
const count = <T,>(items: readonly T[]) => {
  const counts: Record<string, number> = {};
  for (const item of items) counts[String(item)] = (counts[String(item)] ?? 0) + 1;
  return counts;
};

describe('name helpers', () => {
  test.each([
    ['R.E.P.O.', 'repo'],
    ['Warhammer 40,000: Darktide', 'warhammer40000darktide'],
    ['', ''],
  ])('compactId(%j) is %j', (text, want) => {
    expect(compactId(text)).toBe(want);
  });

  test.each([
    ["Baldur's Gate 3", 'baldurs gate 3'],
    ['Hunt: Showdown', 'hunt showdown'],
    ['osu!', 'osu'],
    ['Don’t Starve™  Together®', 'dont starve together'],
    ['  --Spider-Man©-- ', 'spider man'],
  ])('normalizeName(%j) is %j', (text, want) => {
    expect(normalizeName(text)).toBe(want);
  });

  test.each<[Trait[], string]>([
    [['green', 'snow'], 'snow'],
    [['drab', 'dark'], 'night'],
    [['drab'], 'dusk'],
    [[], 'dusk'],
    [['colorful', 'neon', 'sandy'], 'desert'],
  ])('sceneForTraits(%j) is %s', (traits, scene) => {
    expect(sceneForTraits(traits)).toBe(scene);
  });
});

describe('the catalogue', () => {
  test('holds the detailed games first and then every row, 329 in all', () => {
    expect(GAME_CATALOG).toHaveLength(329);
    expect(GAME_CATALOG.slice(0, 22).map((g) => g.id)).toEqual(DETAILED_GAMES.map((g) => g.id));
    expect(GAME_CATALOG.slice(0, 6).map((g) => g.name)).toEqual(
      ['Grimholt', 'ROB RUN', 'VALORANT', 'Counter-Strike 2', 'Fortnite', 'Apex Legends']);
  });

  test('has unique ids', () => {
    expect(new Set(GAME_CATALOG.map((g) => g.id)).size).toBe(329);
  });

  test('gives no normalised alias to two entries', () => {
    const owner = new Map<string, string>();
    const shared: string[] = [];
    for (const game of GAME_CATALOG) {
      for (const alias of new Set(game.aliases.map(normalizeName))) {
        const before = owner.get(alias);
        if (before !== undefined) shared.push(`${alias}: ${before} and ${game.id}`);
        owner.set(alias, game.id);
      }
    }
    expect(shared).toEqual([]);
  });

  test('uses only known kinds, scenes and traits', () => {
    for (const game of GAME_CATALOG) {
      expect(KINDS).toContain(game.kind);
      expect(SCENES).toContain(game.scene);
      expect(game.traits?.length).toBeGreaterThan(0);
      for (const trait of game.traits ?? []) expect(TRAIT_IDS).toContain(trait);
    }
  });

  test('counts its rows by kind, solo mark and trait', () => {
    expect(more).toHaveLength(307);
    expect(count(more.map((g) => g.kind))).toEqual({
      dark: 73, sandbox: 60, vivid: 59, general: 37, tactical: 33, racing: 23, arcade: 22,
    });
    expect(more.filter((g) => g.solo)).toHaveLength(97);
    expect(count(more.flatMap((g) => g.traits ?? []))).toEqual({
      dark: 80, green: 75, colorful: 72, drab: 53, bright: 42, city: 29, warm: 29, neon: 25,
      foggy: 19, pixel: 16, sandy: 14, space: 13, cool: 12, snow: 7, water: 6, mono: 3,
    });
  });

  test('gives no row an ordinary word as an extra alias', () => {
    const ordinary = new Set(ORDINARY_WORDS);
    const extra = more.flatMap((g) => g.aliases.slice(1).filter((a) => ordinary.has(normalizeName(a))));
    expect(extra).toEqual([]);
  });

  test('builds a row by its fields', () => {
    expect(moreGameProfile('R.E.P.O. | repo | dark | dark')).toEqual({
      id: 'repo', name: 'R.E.P.O.', aliases: ['r.e.p.o.', 'repo'], exes: [], kind: 'dark',
      scene: 'night', traits: ['dark'], solo: false,
    });
    expect(moreGameProfile('Path of Exile 2 | poe2,poe 2 | dark | dark drab |').solo).toBe(false);
    expect(moreGameProfile('Control | | dark | dark city | solo')).toMatchObject(
      { aliases: ['control'], solo: true, scene: 'night' });
    expect(moreGameProfile('Warhammer 40,000: Darktide | darktide | dark | dark city')).toMatchObject(
      { id: 'warhammer40000darktide', aliases: ['warhammer 40,000: darktide', 'darktide'] });
  });

  test('keeps the stated scene of detailed records', () => {
    const tarkov = GAME_CATALOG.find((g) => g.id === 'tarkov')!;
    expect(tarkov).toMatchObject({ traits: ['dark', 'drab'], scene: 'forest' });
  });

  test('hands out records that cannot be changed', () => {
    expect(() => { (GAME_CATALOG[0]!.aliases as string[]).push('x'); }).toThrow();
    expect(() => { (GAME_CATALOG[0] as { name: string }).name = 'x'; }).toThrow();
  });
});

describe('the maps', () => {
  test('number 54, 23 unique, each of a detailed game', () => {
    expect(GAME_MAPS).toHaveLength(54);
    expect(GAME_MAPS.filter((m) => m.unique)).toHaveLength(23);
    const detailed = new Set(DETAILED_GAMES.map((g) => g.id));
    for (const map of GAME_MAPS) expect(detailed.has(map.game)).toBe(true);
  });

  test('take the lower-case name without apostrophes, then the extra aliases', () => {
    const byName = (name: string) => GAME_MAPS.find((m) => m.name === name)!;
    expect(byName("World's Edge").aliases).toEqual(['worlds edge', 'worlds edge']);
    expect(byName('Dust II').aliases).toEqual(['dust ii', 'dust 2', 'dust2']);
    expect(byName('the Nether')).toEqual({
      game: 'minecraft', name: 'the Nether', aliases: ['the nether', 'nether'],
      traits: ['warm', 'dark'], unique: true,
    });
  });
});
