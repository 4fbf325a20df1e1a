import { describe, expect, test } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { withLookDefaults as look } from '../../../src/lib/look';
import { lookChipColors } from '../../../src/lib/lookChips';
import {
  boostMatrix, boostWhitePoint, lookMatrix, previewMatrix, temperatureGains,
  vibranceBoost, vibranceDriverFactor,
} from '../../../src/lib/lookMatrix';
import { identityMatrix, multiplyMatrix, saturationMatrix, type Matrix } from '../../../src/lib/matrix';
import { isToneNeutral, toneCurve } from '../../../src/lib/toneCurve';
import type { BoostLook } from '../../../src/types/config';

/** A pixel [r, g, b] through a matrix, as the screen applies it. */
function apply(m: Matrix, [r, g, b]: number[]): number[] {
  return [0, 1, 2].map((j) => r * m[0][j] + g * m[1][j] + b * m[2][j] + m[4][j]);
}

function expectMatrixClose(a: Matrix, b: Matrix) {
  a.forEach((row, i) => row.forEach((v, j) => expect(v).toBeCloseTo(b[i][j], 12)));
}

describe('colour matrix', () => {
  test('the neutral look is the identity', () => {
    expectMatrixClose(lookMatrix(LOOK_DEFAULTS), identityMatrix());
  });

  test('identityMatrix is a fresh matrix every time', () => {
    const m = identityMatrix();
    m[0][0] = 9;
    expect(identityMatrix()[0][0]).toBe(1);
  });

  test('saturation 0 turns a colour into its luma grey', () => {
    const [r, g, b] = apply(saturationMatrix(0), [1, 0, 0]);
    expect([r, g, b].map((v) => v.toFixed(4))).toEqual(['0.2126', '0.2126', '0.2126']);
  });

  test.each([
    [null, 1],
    [50, 1],
    [100, 1.6],
    [150, 1.375 * 1.6],
    [200, 2.8],
  ])('vibrance %j multiplies the saturation factor by %d', (vibrance, factor) => {
    expect(vibranceBoost(vibrance) * vibranceDriverFactor(vibrance)).toBeCloseTo(factor, 12);
    expectMatrixClose(lookMatrix(look({ vibrance })), saturationMatrix(factor));
  });

  test.each([
    [100, [1.1, 1.01, 0.72]],
    [-100, [0.78, 0.98, 1.1]],
    [150, [1.1, 1.01, 0.72]],
    [0, [1, 1, 1]],
  ])('temperature %i has gains %j', (t, gains) => {
    temperatureGains(t).forEach((g, i) => expect(g).toBeCloseTo(gains[i], 12));
  });

  test('contrast pivots on mid-grey', () => {
    const m = lookMatrix(look({ contrast: 150 }));
    expect(apply(m, [0.5, 0.5, 0.5]).map((v) => v.toFixed(6))).toEqual(['0.500000', '0.500000', '0.500000']);
    expect(apply(m, [0.75, 0.75, 0.75])[0]).toBeCloseTo(0.875, 12);
  });

  test('saturation acts before the channel gains', () => {
    // With red gain alone on a grey input, only red rises; were saturation applied
    // after the gains, it would pull red back towards grey.
    const m = lookMatrix(look({ saturation: 0, red: 150 }));
    const [r, g] = apply(m, [1, 0, 0]);
    expect(r).toBeCloseTo(0.2126 * 1.5, 12);
    expect(g).toBeCloseTo(0.2126, 12);
  });
});

describe('tone curve', () => {
  test('a look with only gamma 200 lifts level 64 to about 0.501', () => {
    const [r, g, b] = toneCurve(look({ gamma: 200 }));
    for (const ch of [r, g, b]) expect(ch[64]).toBeCloseTo(0.501, 3);
  });

  test('a tone-neutral look gives the identity', () => {
    const [r] = toneCurve(look({ saturation: 250 }));
    expect(r[0]).toBe(0);
    expect(r[51]).toBeCloseTo(0.2, 6);
    expect(r[255]).toBe(1);
  });

  test.each([
    ['strong negative shadows with brightness', { shadows: -100, brightness: 50 }],
    ['crushed blacks and clipped whites with tints', { blacks: 100, whites: 100, shadowTint: -100, highlightTint: 100 }],
    ['lifted blacks, dimmed whites, low gamma', { blacks: -100, whites: -100, gamma: 50, highlights: -100, brightness: -50 }],
  ])('never falls in any channel: %s', (_, change) => {
    for (const ch of toneCurve(look(change))) {
      for (let i = 1; i < 256; i++) expect(ch[i]).toBeGreaterThanOrEqual(ch[i - 1]);
      expect(Math.min(...ch)).toBeGreaterThanOrEqual(0);
      expect(Math.max(...ch)).toBeLessThanOrEqual(1);
    }
  });

  test('positive blacks crush the darkest 12 % to black, positive whites clip the top 15 %', () => {
    const [r] = toneCurve(look({ blacks: 100, whites: 100 }));
    expect(r[30]).toBe(0); // 30/255 ≈ 0.118
    expect(r[218]).toBe(1); // 218/255 ≈ 0.855
  });

  test('a shadow tint warms the shadows: more red than blue', () => {
    const [r, , b] = toneCurve(look({ shadowTint: 100 }));
    expect(r[85] - b[85]).toBeCloseTo(0.14, 2);
  });

  test('isToneNeutral reads the look as given', () => {
    expect(isToneNeutral({})).toBe(true);
    expect(isToneNeutral({ gamma: 100, brightness: 0 })).toBe(true);
    expect(isToneNeutral({ gamma: 101 })).toBe(false);
    expect(isToneNeutral({ highlightTint: -1 })).toBe(false);
  });
});

describe('Dira Zured', () => {
  const setup = (change: Partial<BoostLook> = {}): BoostLook =>
    ({ tint: 'clear', strength: 35, black: 0, keepColors: true, ...change });

  test.each([
    [35, 0, 1 / 3.45],
    [100, 100, 0.185],
    [0, 0, 1 / 1.07], // a strength of 0 counts as 1
  ])('white point of strength %i and black %i', (strength, black, want) => {
    expect(boostWhitePoint(setup({ strength, black }))).toBeCloseTo(want, 12);
  });

  test('the white point becomes full white', () => {
    const s = setup({ strength: 100, black: 100 });
    expect(apply(boostMatrix(s), [0.185, 0.185, 0.185])[0]).toBeCloseTo(1, 12);
    expect(apply(boostMatrix(s), [0.06, 0.06, 0.06])[0]).toBeCloseTo(0, 12);
  });

  test('a tint drains colours to 30 % and applies its gains', () => {
    const m = boostMatrix(setup({ tint: 'ember', strength: 1 }));
    const g = 1.07;
    const expected = multiplyMatrix(saturationMatrix(0.3), identityMatrix().map((row, i) =>
      row.map((v, j) => (i === j && i < 3 ? g * [1, 0.74, 0.38][i] : v))));
    expectMatrixClose(m, expected);
  });

  test('an unknown tint drains colours with neutral gains', () => {
    const m = boostMatrix(setup({ tint: 'nope' as never, strength: 1 }));
    const [r, g, b] = apply(m, [0.5, 0.5, 0.5]);
    expect(r).toBeCloseTo(0.535, 12);
    expect(g).toBeCloseTo(0.535, 12);
    expect(b).toBeCloseTo(0.535, 12);
  });

  test.each([
    ['no setup: the look alone', undefined, (l: Matrix) => l],
    ['keeping colours: the boost first, then the look', setup({ keepColors: true }), (l: Matrix, b: Matrix) => multiplyMatrix(b, l)],
    ['not keeping colours: the boost alone', setup({ keepColors: false }), (_: Matrix, b: Matrix) => b],
  ])('previewMatrix with %s', (_, s, want) => {
    const l = look({ saturation: 180, red: 120 });
    const expected = want(lookMatrix(l), s ? boostMatrix(s) : identityMatrix());
    expectMatrixClose(previewMatrix(l, s), expected);
  });
});

describe('colour chips', () => {
  test('the neutral look shows the base colours', () => {
    expect(lookChipColors(LOOK_DEFAULTS)).toEqual([
      'rgb(217,54,54)', 'rgb(242,140,41)', 'rgb(242,217,51)',
      'rgb(64,173,89)', 'rgb(38,196,217)', 'rgb(31,102,224)',
    ]);
  });

  test('saturation 0 turns every chip grey', () => {
    for (const chip of lookChipColors(look({ saturation: 0 }))) {
      const [r, g, b] = chip.slice(4, -1).split(',');
      expect(g).toBe(r);
      expect(b).toBe(r);
    }
  });

  test('a tone change goes through the curve', () => {
    const bright = lookChipColors(look({ brightness: 50 }));
    expect(bright[0]).toBe('rgb(255,81,81)');
  });
});
