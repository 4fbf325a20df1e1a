import { describe, expect, test } from 'vitest';
import { LOOK_DEFAULTS, LOOK_FIELDS } from '../../../src/data/lookDefaults';
import {
  looksEqual, lookSummary, normalizeLook, plusSigned, roundSigned, withLookDefaults,
} from '../../../src/lib/look';

const look = withLookDefaults;

describe('normalizeLook', () => {
  test.each([
    ['saturation above range', { saturation: 301.5 }, { saturation: 300 }],
    ['a negative half rounds up', { brightness: -2.5 }, { brightness: -2 }],
    ['a positive half rounds up', { contrast: 120.5 }, { contrast: 121 }],
    ['vibrance below range', { vibrance: 20 }, { vibrance: 50 }],
    ['vibrance above range', { vibrance: 250 }, { vibrance: 200 }],
    ['null vibrance stays null', { vibrance: null }, { vibrance: null }],
    ['gamma below range', { gamma: 10 }, { gamma: 50 }],
    ['signed fields', { temperature: -130, shadowTint: 99.5 }, { temperature: -100, shadowTint: 100 }],
    ['channel gains', { red: 20, blue: 151 }, { red: 50, blue: 150 }],
  ])('%s', (_, change, want) => {
    expect(normalizeLook(look(change))).toEqual(look(want));
  });

  test('missing optional fields take their missing values', () => {
    const bare = { saturation: 120, brightness: 0, contrast: 100, red: 100, green: 100, blue: 100 };
    expect(normalizeLook(bare)).toEqual(look({ saturation: 120 }));
  });

  test('keeps the neutral key order and drops fields that are not look fields', () => {
    const { saturation, ...rest } = look({});
    const messy = { extra: 5, ...rest, saturation } as never;
    expect(Object.keys(normalizeLook(messy))).toEqual([...LOOK_FIELDS]);
  });

  test('roundSigned limits to ±100', () => {
    expect([roundSigned(-100.6), roundSigned(-0.5), roundSigned(100.4)]).toEqual([-100, -0, 100]);
  });
});

describe('looksEqual', () => {
  test.each([
    ['a fraction that rounds away', { saturation: 100.4 }, {}, true],
    ['null vibrance against 50', { vibrance: null }, { vibrance: 50 }, false],
    ['values beyond the same limit', { saturation: 400 }, { saturation: 300 }, true],
    ['one field apart', { whites: 1 }, {}, false],
  ])('%s', (_, a, b, want) => {
    expect(looksEqual(look(a), look(b))).toBe(want);
  });

  test('a missing gamma equals 100', () => {
    const { gamma: _gamma, ...noGamma } = look({});
    expect(looksEqual(noGamma, look({}))).toBe(true);
  });
});

test.each([[5, '+5'], [0, '0'], [-12, '-12']])('plusSigned(%i) is %s', (x, want) => {
  expect(plusSigned(x)).toBe(want);
});

describe('lookSummary', () => {
  test.each([
    ['the neutral look', {}, 'Temp 0'],
    ['the first three items only', { vibrance: 120, temperature: -15, gamma: 110, contrast: 120 }, 'Vibrance 120 \u00b7 Temp \u221215 \u00b7 Gamma 1.10'],
    ['a warm look', { temperature: 20 }, 'Temp +20'],
    ['contrast and shadows keep the hyphen-minus', { contrast: 90, shadows: -10 }, 'Temp 0 \u00b7 Contrast 90% \u00b7 Shadows -10'],
    ['gamma below one', { gamma: 85 }, 'Temp 0 \u00b7 Gamma 0.85'],
  ])('%s', (_, change, want) => {
    expect(lookSummary(look(change))).toBe(want);
  });
});

test('the neutral look is frozen, so no caller can change it for everyone', () => {
  expect(Object.isFrozen(LOOK_DEFAULTS)).toBe(true);
});
