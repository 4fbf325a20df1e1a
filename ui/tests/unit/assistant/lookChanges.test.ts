import { describe, expect, test } from 'vitest';
import { applyOps, blendLooks } from '../../../src/assistant/applyOps';
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import {
  changeBullets, currentLookLines, describeOps, joinAnd,
} from '../../../src/assistant/describeLook';
import { byStrength, roundTo5, shrinkTowardZero } from '../../../src/assistant/lookSteps';
import type { GameProfile, LookOp } from '../../../src/assistant/types';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import type { Look } from '../../../src/types/config';

const look = (changes: Partial<Look> = {}): Look => ({ ...LOOK_DEFAULTS, ...changes });
const game = (id: string) => GAME_CATALOG.find((g) => g.id === id)!;
const general: GameProfile = { id: 'plain', name: 'Plain', aliases: [], exes: [], kind: 'general', scene: 'dusk' };
const move = (a: string, d: 1 | -1, n: 1 | 2 | 3 = 2) => ({ t: 'move', a, d, n }) as LookOp;
const style = (s: string, n: 1 | 2 | 3 = 2) => ({ t: 'style', s, n }) as LookOp;
const set = (f: string, v: number, by = false) => ({ t: 'set', f, v, by }) as LookOp;

describe('the small arithmetic', () => {
  test.each([
    [147, 145], [199.5, 200], [152.5, 155], [-12.5, -10], [-13, -15],
  ])('roundTo5(%d) is %d', (x, want) => expect(roundTo5(x)).toBe(want));

  test.each([
    [10, 4, 6], [-10, 4, -6], [3, 4, 0], [-4, 4, 0],
  ])('shrinkTowardZero(%d, %d) is %d', (x, k, want) => expect(shrinkTowardZero(x, k)).toBe(want));

  test('byStrength picks by 1, 2 and 3', () => {
    expect([1, 2, 3].map((n) => byStrength(n as 1 | 2 | 3, 9, 18, 32))).toEqual([9, 18, 32]);
  });
});

describe('applyOps', () => {
  interface Case {
    what: string;
    from: Look;
    ops: LookOp[];
    game?: GameProfile;
    fresh?: boolean;
    want: Partial<Look>;
    capped?: boolean;
  }
  const cases: Case[] = [
    { what: 'more colour, fresh', from: look(), ops: [move('color', 1)], fresh: true,
      want: { saturation: 190, vibrance: 85, contrast: 105 } },
    { what: 'more colour from 180 adds 35', from: look({ saturation: 180 }), ops: [move('color', 1)],
      want: { saturation: 215, vibrance: 85, contrast: 105 } },
    { what: 'more colour from 179 jumps to the target', from: look({ saturation: 179 }), ops: [move('color', 1)],
      want: { saturation: 190, vibrance: 85, contrast: 105 } },
    { what: 'best for a tactical game of warm sand', from: look(), ops: [style('best')], game: game('cs2'), fresh: true,
      want: { saturation: 190, vibrance: 85, contrast: 107, highlights: -14, shadows: 6, temperature: -13 } },
    { what: 'best for a dark game that must not lift the night', from: look(), ops: [style('best')],
      game: game('grimholt'), fresh: true, want: { saturation: 235, vibrance: 85, contrast: 107 }, capped: true },
    { what: 'brighter where the night may not be lifted', from: look(), ops: [move('light', 1)],
      game: game('grimholt'), want: {}, capped: true },
    { what: 'best meets a stronger look halfway', from: look({ saturation: 250 }), ops: [style('best')],
      game: general, fresh: true, want: { saturation: 220, vibrance: 85, contrast: 105 } },
    { what: 'a style leaves saturation to the colour move', from: look(),
      ops: [style('cinematic'), move('color', 1)],
      want: { saturation: 190, vibrance: 85, contrast: 112, blacks: 10, shadowTint: -24, highlightTint: 20 } },
    { what: 'cinematic alone, fresh', from: look(), ops: [style('cinematic')], fresh: true,
      want: { saturation: 120, contrast: 112, blacks: 10, shadowTint: -24, highlightTint: 20 } },
    { what: 'natural rounds a third of −15 up', from: look({ temperature: -15 }), ops: [style('natural')],
      want: { saturation: 125, vibrance: 60, temperature: -4 } },
    { what: 'natural brings 200 down to 125', from: look({ saturation: 200 }), ops: [style('natural')],
      want: { saturation: 125, vibrance: 60 } },
    { what: 'less colour', from: look({ saturation: 200, vibrance: 120 }), ops: [move('color', -1)],
      want: { saturation: 160, vibrance: 90 } },
    { what: 'a setting to the top', from: look(), ops: [set('saturation', 9999)], want: { saturation: 300 } },
    { what: 'a setting to the bottom', from: look(), ops: [set('vibrance', -9999)], want: { vibrance: 50 } },
    { what: 'a change by an amount on an unset vibrance', from: look(), ops: [set('vibrance', 20, true)],
      want: { vibrance: 120 } },
    { what: 'values are clamped only at the end', from: look({ saturation: 300 }),
      ops: [style('neon'), style('anime')],
      want: { saturation: 300, vibrance: 130, contrast: 114, blacks: 14, shadowTint: -30, blue: 106, gamma: 108, shadows: 14 } },
    { what: 'brighter is gamma, brightness and shadows', from: look(), ops: [move('light', 1)],
      want: { gamma: 118, brightness: 5, shadows: 10 } },
    { what: 'darker is not its mirror', from: look(), ops: [move('light', -1)],
      want: { gamma: 83, brightness: -8, shadows: -5 } },
    { what: 'darker eases lifted shadows first', from: look({ shadows: 30, blacks: -20 }), ops: [move('light', -1, 3)],
      want: { gamma: 72, brightness: -15, shadows: 0, blacks: -12 } },
    { what: 'purple moves three channels', from: look(), ops: [move('purple', 1, 3)],
      want: { green: 86, blue: 110, red: 105 } },
    { what: 'styles run before moves, moves before settings', from: look(),
      ops: [set('contrast', 90), move('contrast', 1), style('bw')], want: { saturation: 0, vibrance: 50, contrast: 90 } },
  ];
  test.each(cases)('$what', ({ from, ops, game: g, fresh = false, want, capped = false }) => {
    const before = structuredClone(from);
    const result = applyOps(from, ops, g ?? null, fresh);
    expect(result).toEqual({ look: look(want), capped });
    expect(from).toEqual(before);
  });

  test('a value the maths cannot make becomes neutral, not a limit', () => {
    const { look: out } = applyOps(look(), [set('contrast', Infinity), set('gamma', Number.NaN)], null, false);
    expect(out).toEqual(look());
  });
});

describe('blendLooks', () => {
  test('halfway back to neutral reads an unset vibrance as 50', () => {
    expect(blendLooks(look({ saturation: 200, vibrance: 85 }), LOOK_DEFAULTS, 0.5))
      .toEqual(look({ saturation: 150, vibrance: 68 }));
  });
  test('two unset vibrances stay unset', () => {
    expect(blendLooks(look({ saturation: 200 }), look(), 0.3).vibrance).toBeNull();
  });
});

describe('descriptions', () => {
  test.each([
    [[move('light', 1, 3), style('cinematic')], 'a lot brighter and more cinematic'],
    [[move('color', 1, 3)], 'more colorful'],
    [[move('color', 1, 1), move('warmth', -1), move('glare', -1)], 'a bit more colorful, cooler and easier on the eyes in bright spots'],
    [[style('best'), style('best')], 'richer'],
    [[set('saturation', 150)], ''],
  ] as [LookOp[], string][])('describeOps %#', (ops, want) => expect(describeOps(ops)).toBe(want));

  test.each([
    [[], ''], [['a'], 'a'], [['a', 'b'], 'a and b'], [['a', 'b', 'c'], 'a, b and c'],
  ])('joinAnd(%j)', (items, want) => expect(joinAnd(items)).toBe(want));

  test('current look lines list what is away from neutral, in display order', () => {
    expect(currentLookLines(look({ brightness: -5, gamma: 110, saturation: 150, temperature: -8 })))
      .toEqual(['Saturation 150%', 'Gamma 1.10', 'Brightness 95%', 'Temperature \u22128']);
    expect(currentLookLines(look({ vibrance: 50, shadowTint: 7 }))).toEqual(['Vibrance 50%', 'Shadow tint +7']);
    expect(currentLookLines(look())).toEqual([]);
  });

  test('change bullets give old and new read-outs and the rise or fall phrase', () => {
    expect(changeBullets(look(), look({ saturation: 190, vibrance: 85, gamma: 118, blacks: -6 }))).toEqual([
      'Saturation 100% \u2192 190%: stronger colors',
      'Vibrance 50% \u2192 85%: lifts the dull colors most',
      'Gamma 1.00 \u2192 1.18: brighter mid-tones',
      'Blacks 0 \u2192 \u22126: black lifts toward gray, showing detail',
    ]);
    expect(changeBullets(look({ vibrance: 50 }), look())).toEqual([]);
  });
});
