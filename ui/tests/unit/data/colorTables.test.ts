// The Color page's fixed tables against their rows, and the rules that read them.
import { describe, expect, test } from 'vitest';
import { CHANNEL_SLIDERS, TUNE_SLIDERS } from '../../../src/data/colorSliders';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { KNOWN_GAMES, SCENE_LOOKS, knownGameName } from '../../../src/data/sceneLooks';
import { completeLook, formatSigned, normalizeLook } from '../../../src/lib/look';
import { liveDetail, startGroup } from '../../../src/pages/color/colorRules';
import type { Active } from '../../../src/types/engine';

describe('SCENE_LOOKS', () => {
  test('31 rows in groups of 9, 6 and four times 4, in KNOWN_GAMES order', () => {
    const counts = KNOWN_GAMES.map((g) => [g.id, SCENE_LOOKS.filter((s) => s.game === g.id).length]);
    expect(counts).toEqual([['any', 9], ['grimholt', 6], ['cs2', 4], ['valorant', 4], ['fortnite', 4], ['apex', 4]]);
    const order = SCENE_LOOKS.map((s) => KNOWN_GAMES.findIndex((g) => g.id === s.game));
    expect(order).toEqual([...order].sort((a, b) => a - b));
    expect(new Set(SCENE_LOOKS.map((s) => s.id)).size).toBe(31);
  });

  test.each([
    ['any-untouched', 'Untouched', 'dusk', 'Plain Windows colors.', {}],
    ['any-oled-hdr', 'Deep Panel', 'night', 'For OLED or HDR screens: richer color, blacks kept deep.', { saturation: 140, vibrance: 60, blacks: 12, gamma: 96 }],
    ['grimholt-holo', 'Holo Sight', 'dusk', 'Strong colors so red dots and holos pop.', { saturation: 300, vibrance: 100, temperature: -20 }],
    ['cs2-long-a', 'Long Sight', 'desert', 'Warm maps with less glare.', { saturation: 190, temperature: 8, highlights: -14 }],
    ['cs2-smoke-read', 'Smoke Read', 'city', "Lifts shadows so corners aren't pitch black.", { saturation: 160, shadows: 18, gamma: 110 }],
    ['apex-kings', 'Crown', 'desert', 'Balanced, slightly cool.', { saturation: 190, temperature: -6 }],
    ['apex-storm-point', 'Storm Coast', 'forest', 'Greens and blues stay apart.', { saturation: 180, temperature: -10, vibrance: 70 }],
  ])('%s', (id, name, scene, blurb, fields) => {
    expect(SCENE_LOOKS.find((s) => s.id === id)).toEqual({
      id, name, game: id.split('-')[0], scene, blurb, look: { ...LOOK_DEFAULTS, ...fields },
    });
  });

  test('every look is already normalised, and each game group starts with its representative', () => {
    for (const s of SCENE_LOOKS) expect(normalizeLook(s.look)).toEqual(s.look);
    const first = KNOWN_GAMES.slice(1).map((g) => SCENE_LOOKS.find((s) => s.game === g.id)!.name);
    expect(first).toEqual(['Woodland', 'Clear Lines', 'Neon', 'Storm', 'Crown']);
  });
});

test('knownGameName: the name, or the id itself when no known game has it', () => {
  expect(knownGameName('apex')).toBe('Apex Legends');
  expect(knownGameName('yours')).toBe('yours');
});

describe('slider read-outs', () => {
  const readout = (key: string, v: number) => [...TUNE_SLIDERS, ...CHANNEL_SLIDERS].find((s) => s.key === key)!.format(v);
  test.each([
    ['brightness', -50, '50%'], ['brightness', 0, '100%'], ['brightness', 50, '150%'],
    ['gamma', 100, '1.00'], ['gamma', 250, '2.50'], ['gamma', 96, '0.96'],
    ['contrast', 115, '115%'], ['temperature', -7, '\u22127'], ['temperature', 7, '+7'],
    ['shadows', 0, '0'], ['red', 104, '104%'],
  ])('%s %i reads %s', (key, v, want) => {
    expect(readout(key, v)).toBe(want);
  });

  test('every slider is neutral at the neutral look, in display order', () => {
    expect(TUNE_SLIDERS.map((s) => s.key)).toEqual([
      'brightness', 'gamma', 'contrast', 'temperature', 'highlights', 'shadows', 'blacks', 'whites', 'shadowTint', 'highlightTint',
    ]);
    for (const s of [...TUNE_SLIDERS, ...CHANNEL_SLIDERS]) expect(s.neutral).toBe(LOOK_DEFAULTS[s.key]);
    expect(CHANNEL_SLIDERS.map((s) => [s.label, s.fill])).toEqual([['Red', '#ff6b6b'], ['Green', '#5ee6a8'], ['Blue', '#5fa8ff']]);
  });

  test('formatSigned uses the minus sign, not the hyphen', () => {
    expect([formatSigned(-12), formatSigned(0), formatSigned(3)]).toEqual(['\u221212', '0', '+3']);
  });
});

test('completeLook: a missing or non-numeric field is its neutral value, never null', () => {
  const hand = { saturation: 180, contrast: Number.NaN, gamma: '120', vibrance: 'x', red: null, blue: 90 } as never;
  expect(completeLook(hand)).toEqual({ ...LOOK_DEFAULTS, saturation: 180, blue: 90 });
  expect(completeLook({ ...LOOK_DEFAULTS, vibrance: 80 })).toEqual({ ...LOOK_DEFAULTS, vibrance: 80 });
  expect(JSON.stringify(completeLook(undefined))).toBe(JSON.stringify(LOOK_DEFAULTS));
});

describe('Color page rules', () => {
  const game = (exe: string) => ({ exe, name: exe, look: LOOK_DEFAULTS });
  test.each([['cs2.exe', 'cs2'], ['r5apex.exe', 'apex'], ['notepad.exe', 'any']])('editing %s opens on the group %s', (exe, want) => {
    expect(startGroup(game(exe))).toBe(want);
  });
  test('the everywhere look opens on Any game', () => {
    expect(startGroup(undefined)).toBe('any');
  });

  const active = (source: Active['source'], boost = 0) => ({ look: LOOK_DEFAULTS, source, foreground: null, boost, zoom: 100, exclusive: false });
  test.each<[string, Active | null, string]>([
    ['nothing yet', null, ''],
    ['a boost goes first', active({ kind: 'game', exe: 'a.exe', name: 'Apex' }, 3), 'Dira Zured'],
    ['the game in front', active({ kind: 'game', exe: 'a.exe', name: 'Apex' }), 'Apex'],
    ['comparing', active({ kind: 'compare' }), 'Comparing'],
    ['editing', active({ kind: 'editing' }), ''],
  ])('live detail: %s', (_, a, want) => {
    expect(liveDetail(a)).toBe(want);
  });
});
