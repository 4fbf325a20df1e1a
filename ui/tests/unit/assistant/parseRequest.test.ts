import { describe, expect, test } from 'vitest';
import { amountOf } from '../../../src/assistant/amount';
import { parseExplicitSettings } from '../../../src/assistant/explicitSettings';
import { normalizeMessage } from '../../../src/assistant/normalizeMessage';
import { parseRequest } from '../../../src/assistant/parseRequest';
import type { LookOp } from '../../../src/assistant/types';

type Op = LookOp;
const move = (a: string, d: 1 | -1, n: 1 | 2 | 3, complaint?: boolean) =>
  ({ t: 'move', a, d, n, ...(complaint === undefined ? {} : { complaint }) }) as Op;
const style = (s: string, n: 1 | 2 | 3 = 2) => ({ t: 'style', s, n }) as Op;
const set = (f: string, v: number, by = false) => ({ t: 'set', f, v, by }) as Op;

describe('normalizeMessage', () => {
  test.each([
    ['Too DARK!!', ' too dark , '],
    ['sooo dark', ' so dark '],
    ['to dark', ' too dark '],
    ['switch to dark', ' switch to dark '],
    ['its 2 bright', ' its too bright '],
    ['gamma 1,2', ' gamma 1.2 '],
    ['brighter. warmer', ' brighter , warmer '],
    ['brigter', ' brighter '],
    ['colourfull', ' colorful '],
    ['Colours are grey', ' colors are gray '],
    ["it is too dark, I can not see", ' its too dark , i cant see '],
    ['do not make it a lot darker', ' dont make it alot darker '],
    ['a tad warmer', ' a bit warmer '],
    ['don’t', ' dont '],
    ['', '  '],
  ])('%j', (message, want) => {
    expect(normalizeMessage(message)).toBe(want);
  });
});

describe('amountOf', () => {
  test.each([
    [' a bit brighter ', 1],
    [' not too much ', 1],
    [' 20% brighter ', 2],
    [' 5 % warmer ', 1],
    [' 50% more colorful ', 3],
    [' saturation 50% ', 2],
    [' way brighter ', 3],
    [' so dark ', 3],
    [' brighter ', 2],
  ])('%j', (text, want) => {
    expect(amountOf(text)).toBe(want);
  });
});

describe('parseExplicitSettings', () => {
  test('replaces what it read by a comma and keeps the rest', () => {
    expect(parseExplicitSettings(' saturation 150 and brighter ')).toEqual({
      ops: [set('saturation', 150)],
      rest: '  ,  and brighter ',
    });
  });
});

describe('parseRequest', () => {
  test.each<[string, Op[]]>([
    ['too dark', [move('light', 1, 2, true)]],
    ['to dark', [move('light', 1, 2, true)]],
    ['switch to dark', [move('light', -1, 2, false)]],
    ['sooo dark', [move('light', 1, 3, true)]],
    ['brigter', [move('light', 1, 2, false)]],
    ['colourfull', [move('color', 1, 2, false)]],
    ['saturation 150', [set('saturation', 150)]],
    ['brightness 80', [set('brightness', -20)]],
    ['brightness 40', [set('brightness', 40)]],
    ['gamma 1.2', [set('gamma', 120)]],
    ['gamma 1,2', [set('gamma', 120)]],
    ['lower contrast by 10', [set('contrast', -10, true)]],
    ['contrast up 10', [set('contrast', 10, true)]],
    ['contrast up to 120', [set('contrast', 120)]],
    ['lower contrast 10', [set('contrast', 10)]],
    ['30% more saturation', [set('saturation', 30, true)]],
    ['max saturation', [set('saturation', 9999)]],
    ['no saturation', [set('saturation', -9999)]],
    ['zero contrast', [set('contrast', 100)]],
    ['min vibrance', [set('vibrance', 50)]],
    ['no contrast', [move('contrast', -1, 2, false)]],
    ['less contrast and saturation', [move('contrast', -1, 2, false), move('color', -1, 2, false)]],
    ['more color, less color', [move('color', -1, 2, false)]],
    ['warmer, more contrast, cooler', [move('warmth', -1, 2, false), move('contrast', 1, 2, false)]],
    ['its gray and washed out', [style('washed')]],
    ['brighter except the sky', [move('light', 1, 2, false)]],
    ['keep the colors but brighter', [move('light', 1, 2, false)]],
    ['dark red', [move('red', 1, 2, false)]],
    ['bright colors', [move('color', 1, 2, false)]],
    ['night mode', [style('eyes')]],
    ['make it look like night', [move('light', -1, 3), move('warmth', -1, 1)]],
    ['cant see', [move('light', 1, 2, true), move('night', 1, 1, false)]],
    ['cant see anything in dark areas', [move('night', 1, 2, false)]],
    ['cant see enemies', [style('visibility')]],
    ['the shadows are too dark', [move('night', 1, 2, true)]],
    ['at night its too dark', [move('night', 1, 2, true), move('light', 1, 1, false)]],
    ['too much glare', [move('glare', -1, 3, true)]],
    ['make the sky brighter', [move('glare', 1, 2, false)]],
    ['less neon', [move('color', -1, 2, true)]],
    ['too cinematic', [style('natural', 1)]],
    ['make it look cool', [style('best')]],
    ['cooler', [move('warmth', -1, 2, false)]],
    ['it looks good', []],
    ['horror game settings', []],
    ['make it scary', [style('horror')]],
    ['make it way warmer and a bit brighter', [move('warmth', 1, 3, false), move('light', 1, 1, false)]],
    ['20% brighter', [move('light', 1, 2, false)]],
    ['5% warmer', [move('warmth', 1, 1, false)]],
    ['50% more colorful', [move('color', 1, 3, false)]],
    ['hello', []],
    ['dont make it darker', []],
  ])('%j', (message, want) => {
    expect(parseRequest(message)).toEqual(want);
  });

  test.each<[string, Op[]]>([
    ['deeper blacks', [move('blacks', 1, 2, false)]],
    ['the blacks are crushed', [move('blacks', -1, 2, false), move('night', 1, 1, false)]],
    ['blacks are crushed, brighter',
      [move('blacks', -1, 2, false), move('night', 1, 1, false), move('light', 1, 2, false)]],
    ['enemies blend into the background', [style('visibility')]],
    ['enemies dont pop', [style('visibility')]],
    ['see the players', [style('visibility')]],
    ['its not bright enough', [move('light', 1, 2, true)]],
    ['its too bright', [move('light', -1, 2, true)]],
    ['its so gloomy', [move('light', 1, 3, true)]],
    ['a bit less saturated', [move('color', -1, 1, false)]],
    ['bit more vibrance', [move('color', 1, 1, false)]],
    ['more contrast please', [move('contrast', 1, 2, false)]],
    ['pink please', [move('pink', 1, 2, false)]],
    ['i think its too purple', [move('purple', -1, 2, true)]],
    ['make the night brighter', [move('night', 1, 2, false)]],
    ['less fog', [style('washed')]],
    ['make it black and white', [style('bw')]],
    ['less black and white', []],
    // "no" is a less word, but "no colors" is a way of asking for black and white.
    ['no colors please', [style('bw')]],
    ['make it no color', [style('bw')]],
    ['warmth 20', [set('temperature', 20)]],
    ['the shadows 20 and highlights down 10', [set('shadows', 20), set('highlights', -10, true)]],
    ['red 120, ruby', [set('red', 120), move('red', 1, 2, false)]],
    ['lavender tint please', [move('purple', 1, 2, false)]],
    ['leave the colors alone', []],
    ['never make it darker', []],
  ])('%j', (message, want) => {
    expect(parseRequest(message)).toEqual(want);
  });
});
