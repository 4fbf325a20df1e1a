import { describe, expect, test } from 'vitest';
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import { extractTitle } from '../../../src/assistant/extractTitle';
import { findCatalogGame, findLocalGame } from '../../../src/assistant/findGame';
import { guessKind, guessSequel, guessedGame } from '../../../src/assistant/guess';
import { findMap, gameFromMap, withMap } from '../../../src/assistant/maps';
import { isAmbiguousName, mentions } from '../../../src/assistant/mentions';
import { nameVariants } from '../../../src/assistant/nameVariants';
import { parseRequest } from '../../../src/assistant/parseRequest';
import { normalizeName } from '../../../src/assistant/names';
import { recognizeGame } from '../../../src/assistant/recognizeGame';
import { stripGameNames } from '../../../src/assistant/stripGameNames';
import type { GameProfile, LocalGame } from '../../../src/assistant/types';

const game = (id: string): GameProfile => {
  const found = GAME_CATALOG.find((entry) => entry.id === id);
  if (!found) throw new Error(`no catalogue entry ${id}`);
  return found;
};

describe('recognizeGame', () => {
  test.each<[string, string | null]>([
    ['best settings for apex', 'apex'],
    ['how does control look', 'control'],
    ['i want more control', null],
    ['forza horizon 4 is too dark', 'forzahorizon4'],
    ['forza horizon 20% brighter', 'forzahorizon5'],
    ['on dust 2 its too bright', 'cs2'],
    ['Dark Souls 3 is too dark, more contrast', 'darksoulsiii'],
    ['make it brighter', null],
    ['too dark', null],
    ['playing hunt and its too dark', 'huntshowdown'],
    ['i want to hunt', null],
    ['hunt the enemies', 'hunt'],
    ['R.E.P.O. is too dark', 'repo'],
    ['warzone looks washed out', 'cod'],
    ['what about the nether', 'minecraft'],
  ])('%j', (message, id) => {
    expect(recognizeGame(message, [])?.id ?? null).toBe(id);
  });

  test('a number the catalogue lacks makes a guessed sequel', () => {
    const fh5 = game('forzahorizon5');
    expect(recognizeGame('forza horizon 7', [])).toEqual({
      id: 'forzahorizon7',
      name: 'Forza Horizon 7',
      aliases: ['forza horizon 7'],
      exes: [],
      kind: 'racing',
      scene: fh5.scene,
      traits: fh5.traits,
      solo: false,
      guessed: true,
    });
  });

  test('an unknown title becomes a guessed game, cut from the wording and kept as typed', () => {
    expect(recognizeGame('make Hollow Tree Valley brighter', [])).toEqual({
      id: 'hollowtreevalley',
      name: 'Hollow Tree Valley',
      aliases: ['hollow tree valley'],
      exes: [],
      kind: 'general',
      scene: 'dusk',
      guessed: true,
    });
  });

  test('a local game found by its compact form gives the catalogue record with its exe first', () => {
    const local = [{ name: 'ELDEN RING', exe: 'eldenring.exe' }];
    const found = recognizeGame('is eldenring too dark', local);
    expect(found).toEqual({ ...game('eldenring'), exes: ['eldenring.exe'] });
    expect(game('eldenring').exes).toEqual([]);
  });

  test('a known game takes the exe of the installed copy', () => {
    const local = [{ name: 'Apex Legends', exe: 'r5apex_dx12.exe' }, { name: 'Notepad', exe: 'n.exe' }];
    expect(recognizeGame('apex is too dark', local)?.exes).toEqual(['r5apex_dx12.exe', 'r5apex.exe']);
  });

  test('a local game the catalogue lacks is guessed with its exe', () => {
    const local = [{ name: 'Zombie Ranch Tycoon', exe: 'zrt.exe' }];
    expect(recognizeGame('zombie ranch tycoon is too dark', local)).toMatchObject({
      name: 'Zombie Ranch Tycoon', kind: 'dark', scene: 'night', exes: ['zrt.exe'], guessed: true,
    });
  });

  test('a local game the catalogue lacks wins over a shorter known name beside it', () => {
    const local = [{ name: 'Hollow Tree Valley 2', exe: '' }];
    expect(recognizeGame('hollow tree valley 2 looks like terraria', local)).toMatchObject({
      name: 'Hollow Tree Valley 2', guessed: true, exes: [],
    });
    expect(recognizeGame('htv2 looks like a terraria clone', local)).toMatchObject({
      name: 'Hollow Tree Valley 2', guessed: true,
    });
    // A local name no longer than the known game's leaves the known game standing.
    expect(recognizeGame('moss 2 looks like the witcher 3', [{ name: 'Moss 2', exe: 'm.exe' }])?.id)
      .toBe('thewitcher3');
  });

  test('a local game named like a catalogue game is that game', () => {
    const local = [{ name: 'Terraria Deluxe Farm', exe: 'tdf.exe' }];
    expect(recognizeGame('terraria deluxe farm colors', local)).toEqual(
      { ...game('terraria'), exes: ['tdf.exe'] });
  });
});

describe('every name and alias of the catalogue', () => {
  const names = GAME_CATALOG.flatMap((entry) => [...new Set([entry.name, ...entry.aliases])].map(
    (name): [string, GameProfile] => [name, entry]));
  // A name that is also an ordinary word counts only where it plainly names a game.
  const requests = (name: string) => [
    name, `best settings for ${name}`, `playing ${name} and its too dark`,
    ...(isAmbiguousName(normalizeName(name)) ? [] : [`${name} brighter`, `make ${name} warmer`]),
  ];

  test.each(names)('%j finds its game alone and inside a request', (name, entry) => {
    for (const message of requests(name)) {
      const found = recognizeGame(message, []);
      expect({ message, id: found?.id, guessed: found?.guessed }).toEqual({ message, id: entry.id, guessed: undefined });
    }
  });

  test.each(names.filter(([name]) => !isAmbiguousName(normalizeName(name))))(
    '%j leaves only the request to read', (name) => {
      const message = `make ${name} warmer`;
      expect(parseRequest(stripGameNames(message, recognizeGame(message, []), []))).toEqual(
        [{ t: 'move', a: 'warmth', d: 1, n: 2, complaint: false }]);
    });
});

describe('mentions', () => {
  test.each<[string, string, boolean]>([
    [' apex legends ', 'apex', true],
    [' apexlegends ', 'apex', false],
    [' control ', 'control', true],
    [' settings for control ', 'control', true],
    [' control settings ', 'control', true],
    [' how does control look ', 'control', true],
    [' i want more control ', 'control', false],
    [' control is too dark ', 'control', true],
    [' control its too dark ', 'control', false],
    [' make it look cool ', 'cool', false],
    [' playing peak ', 'peak', true],
    [' on peak ', 'peak', false],
    [' dead space is too dark ', 'dead space', true],
  ])('%j names %j: %s', (text, alias, want) => {
    expect(mentions(text, alias)).toBe(want);
  });
});

describe('nameVariants', () => {
  test.each<[string, string[]]>([
    ['Dying Light 2', ['dying light 2', 'dl2', 'dying light']],
    ["Tom Clancy's The Division 2", ['tom clancys the division 2', 'the division 2', 'tctd2', 'tom clancys the division']],
    ['Dark Souls Remastered', ['dark souls remastered', 'dark souls', 'dsr']],
    ['The Witcher 3: Wild Hunt', ['the witcher 3 wild hunt', 'the witcher 3', 'witcher 3 wild hunt', 'tw3wh']],
    ['Agent Goldeneye 2', ['agent goldeneye 2', 'agent', 'ag2', 'agent goldeneye']],
    ['GoldenEye 007', ['goldeneye 007']],
    ['Diablo II: Resurrected', ['diablo ii resurrected', 'diablo ii', 'dir']],
    ['Elden Ring', ['elden ring']],
    ['F1 25', ['f1 25']],
  ])('%j', (name, want) => {
    expect(nameVariants(name)).toEqual(want);
  });
});

describe('findLocalGame', () => {
  const local: LocalGame[] = [
    { name: 'Dying Light', exe: 'dl.exe' },
    { name: 'Dying Light 2', exe: 'dl2.exe' },
    { name: 'Control', exe: 'control.exe' },
  ];
  test.each<[string, string | null]>([
    ['dying light 2 is too dark', 'Dying Light 2'],
    ['dl2 brighter', 'Dying Light 2'],
    ['dying light brighter', 'Dying Light'],
    ['dyinglight2 brighter', 'Dying Light 2'],
    ['i want more control', null],
    ['settings for control', 'Control'],
  ])('%j', (message, name) => {
    expect(findLocalGame(message, local)?.name ?? null).toBe(name);
  });
});

describe('findCatalogGame', () => {
  test('the longest alias wins over a shorter one of another game', () => {
    expect(findCatalogGame('path of exile 2 too dark')?.id).toBe('pathofexile2');
    expect(findCatalogGame('path of exile too dark')?.id).toBe('pathofexile');
  });
  test('nothing named gives null', () => {
    expect(findCatalogGame('brighter please')).toBeNull();
  });
});

describe('guessSequel', () => {
  test('detailed games never become sequels', () => {
    expect(guessSequel('apex legends 3', game('apex'))).toBe(game('apex'));
  });
  test('a known number stays the game itself', () => {
    expect(guessSequel('dark souls 3', game('darksoulsiii'))).toBe(game('darksoulsiii'));
  });
  test('no game stays none', () => {
    expect(guessSequel('anything 2', null)).toBeNull();
  });
});

describe('guessKind and guessedGame', () => {
  test.each<[string, string]>([
    ['Moonlit Horror House', 'dark'],
    ['Metro Lines', 'dark'],
    ['Metropolis Builder', 'sandbox'],
    ['Taprepo', 'dark'],
    ['Repository', 'general'],
    ['Rally Cross', 'racing'],
    ['Ark Nova', 'sandbox'],
    ['Arkham', 'general'],
    ['Kart Party', 'vivid'],
    ['Quiet Lake', 'general'],
  ])('%j is %s', (name, kind) => {
    expect(guessKind(name)).toBe(kind);
  });

  test('the genre of the message decides for a general name, with the words before it', () => {
    expect(guessedGame('Quiet Lake', 'make quiet lake brighter, its a roguelike-shooter').kind)
      .toBe('tactical');
    expect(guessedGame('Quiet Lake', 'darker for my racing game').kind).toBe('dark');
    expect(guessedGame('Quiet Lake', 'brighter').kind).toBe('general');
    expect(guessedGame('Quiet Lake', 'a superhorror').kind).toBe('dark');
  });
});

describe('extractTitle', () => {
  test.each<[string, string | null]>([
    ['make Hollow Tree Valley brighter', 'Hollow Tree Valley'],
    ['best settings for moonlit harbor', 'Moonlit Harbor'],
    ['im playing Deep Sea Diver and its too dark', 'Deep Sea Diver'],
    ['Frost Garden color settings', 'Frost Garden'],
    ['Frost Garden, too dark', 'Frost Garden'],
    ['Dark Hollow is too dark', 'Dark Hollow'],
    ['Lord of the Fallen Kings brighter', 'Lord of the Fallen Kings'],
    ['Hearth 2 too dark', 'Hearth 2'],
    ['i want more control', null],
    ['make it brighter', null],
    ['too dark', null],
    ['play a b c d e f g h', null],
    // The assistant's own words are never part of a title, and own words and numbers alone are none.
    ...['hmm', 'Hmmmm', 'perfect', 'awesome', 'red 200', 'sat 200', 'min vibrance', 'lil brighter',
      'what are my current settings', 'dont touch the colors, just brighter', 'blacks pop more', 'dark 2', 'red -', 'blue light - 20']
      .map((message): [string, null] => [message, null]),
    ['make awesome Hollow Tree Valley brighter', 'Hollow Tree Valley'],
    ['Frost Garden - too dark', 'Frost Garden'],
    ['make Red Hollow 2 warmer', 'Red Hollow 2'],
    ['best settings for moonlit harbor, lil brighter', 'Moonlit Harbor'],
  ])('%j', (message, title) => {
    expect(extractTitle(message)).toBe(title);
  });
});

describe('findMap', () => {
  test.each<[string, string | null, string | null]>([
    ['on dust 2 its too bright', 'cs2', 'Dust II'],
    ['on dust 2 its too bright', null, 'Dust II'],
    ['ascent looks too warm', 'valorant', 'Ascent'],
    ['ascent', 'valorant', null],
    ['on ascent', 'valorant', 'Ascent'],
    ['on ascent', null, null],
    ['the lab is too dark', 'tarkov', 'The Lab'],
    ['streets of tarkov map', 'tarkov', 'Streets of Tarkov'],
    ['edistrict at night', null, 'E-District'],
    ['kings canyon', 'apex', 'Kings Canyon'],
    ['mirage', 'valorant', null],
  ])('%j with %s', (message, id, map) => {
    expect(findMap(message, id ? game(id) : null)?.name ?? null).toBe(map);
  });

  test('a unique map names its game', () => {
    expect(gameFromMap('erangel looks washed out')?.id).toBe('pubg');
    expect(gameFromMap('factory is dark')).toBeNull();
  });

  test('narrowing to a map copies the game with the map traits and scene', () => {
    const cs2 = game('cs2');
    const map = findMap('on vertigo', cs2)!;
    expect(withMap(cs2, map)).toEqual({ ...cs2, traits: ['cool', 'city'], scene: 'city', map: 'Vertigo' });
    expect(cs2.map).toBeUndefined();
  });
});

describe('stripGameNames', () => {
  test.each<[string, string, string]>([
    ['Dark Souls 3 is too dark, more contrast', 'darksoulsiii', 'is too dark, more contrast'],
    ['cs2: gamma 1.2, brightness -20', 'cs2', ': gamma 1.2, brightness -20'],
    ['R.E.P.O. is too dark', 'repo', '. is too dark'],
    ["Baldur's Gate 3, warmer", 'baldursgate3', ', warmer'],
    ['Dying Light 2 at night', 'dyinglight2', 'at night'],
    ['elden ring too dark & dull', 'eldenring', 'too dark & dull'],
  ])('%j', (message, id, want) => {
    expect(stripGameNames(message, game(id), [])).toBe(want);
  });

  test('without a game the message stays as it is', () => {
    expect(stripGameNames('Too Dark!', null, [])).toBe('Too Dark!');
  });

  test('the local name is cut too', () => {
    const local = [{ name: 'Dark Cellar Deluxe', exe: '' }];
    expect(stripGameNames('dark cellar deluxe darker', game('eldenring'), local)).toBe('darker');
  });
});

describe('names with regular expression characters', () => {
  const tricky: LocalGame[] = [
    { name: 'C++ Quest', exe: 'cpp.exe' },
    { name: 'R.E.P.O.', exe: 'repo.exe' },
    { name: '(Star)* [Ways]?', exe: '' },
    { name: 'Back\\slash $1 ^Up', exe: '' },
  ];
  test.each(tricky.map((local) => [local.name]))('%j neither throws nor matches wrongly', (name) => {
    const message = `make ${name} brighter`;
    expect(() => recognizeGame(message, tricky)).not.toThrow();
    expect(() => stripGameNames(message, recognizeGame(message, tricky), tricky)).not.toThrow();
    expect(() => extractTitle(message)).not.toThrow();
    expect(findLocalGame('make it brighter', tricky)).toBeNull();
  });

  test('a name made of regex characters is still found by its words', () => {
    expect(findLocalGame('c quest is too dark', [{ name: 'C++ Quest', exe: '' }])?.name).toBe('C++ Quest');
    expect(findLocalGame('cq is too dark', [{ name: 'C++ Quest', exe: '' }])).toBeNull();
    expect(recognizeGame('make C++ Quest brighter', [])?.name).toBe('C++ Quest');
  });
});
