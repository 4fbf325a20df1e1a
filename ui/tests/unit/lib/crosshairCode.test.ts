import { describe, expect, test } from 'vitest';
import { CROSSHAIR_DEFAULTS } from '../../../src/data/crosshairs';
import { decodeCrosshairCode, encodeCrosshairCode, forgivingBase64 } from '../../../src/lib/crosshairCode';
import type { Crosshair } from '../../../src/types/config';

const DEFAULT_JSON =
  '{"style":"cross","color":"#c9b6ff","size":8,"thickness":2,"gap":4,"dot":false,"outline":true,"outlineColor":"#000000","opacity":100,"offsetX":0,"offsetY":0}';
const b64url = (text: string) => Buffer.from(text, 'utf8').toString('base64url');
const codeOf = (json: string) => `BRIVEL-AIM-${b64url(json)}`;

const current: Crosshair = { ...CROSSHAIR_DEFAULTS, enabled: true, key: 117, onlyInGame: true, color: '#ffffff', size: 20 };
const theirs: Crosshair = {
  ...CROSSHAIR_DEFAULTS, enabled: false, key: 0, onlyInGame: false,
  style: 'chevron', color: '#5ce1ff', size: 9, thickness: 3, gap: 2, dot: true, outline: false,
  outlineColor: '#101010', opacity: 70, offsetX: -12, offsetY: 30,
};

describe('making a code', () => {
  test('the default crosshair gives the base64url of its look, keys in the record order, no padding', () => {
    const code = encodeCrosshairCode({ ...CROSSHAIR_DEFAULTS });
    expect(code).toBe(`BRIVEL-AIM-${b64url(DEFAULT_JSON)}`);
    expect(code).not.toMatch(/[=+/]/);
  });

  test('the on/off state, the key and only-in-game never travel', () => {
    const code = encodeCrosshairCode({ ...theirs, enabled: true, key: 118, onlyInGame: true });
    expect(decodeCrosshairCode(code, current)).toEqual({ ...theirs, enabled: true, key: 117, onlyInGame: true });
  });

  test('text beyond ASCII survives the round trip', () => {
    const odd = { ...CROSSHAIR_DEFAULTS, style: 'croß ✓' };
    expect(decodeCrosshairCode(encodeCrosshairCode(odd), CROSSHAIR_DEFAULTS)).toEqual(odd);
  });
});

describe('reading a code', () => {
  const body = b64url(JSON.stringify({ size: 14, dot: true }));
  const want = { ...current, size: 14, dot: true };

  test.each([
    ['as made', `BRIVEL-AIM-${body}`],
    ['prefix in lower case, blanks around', `  brivel-aim-${body} \n`],
    ['standard alphabet with full padding', `BRIVEL-AIM-${Buffer.from(JSON.stringify({ size: 14, dot: true })).toString('base64')}`],
    ['a line break and blanks inside', `BRIVEL-AIM-${body.slice(0, 9)}\n ${body.slice(9)}`],
  ])('accepted: %s', (_, text) => {
    expect(decodeCrosshairCode(text, current)).toEqual(want);
  });

  test.each([
    ['another prefix', `BRIVEL-LOOK-${body}`],
    ['nothing after the prefix', 'BRIVEL-AIM-'],
    ['a character outside both alphabets', `BRIVEL-AIM-${body.slice(0, 4)}*${body.slice(4)}`],
    ['a single character over', `BRIVEL-AIM-${b64url('{}')}A`],
    ['incomplete padding', `BRIVEL-AIM-${Buffer.from('{"a":1}').toString('base64').slice(0, -1)}`],
    ['invalid UTF-8', `BRIVEL-AIM-${Buffer.from([0x7b, 0xff, 0x7d]).toString('base64url')}`],
    ['not JSON', codeOf('{size:8}')],
    ['JSON null', codeOf('null')],
    ['a JSON number', codeOf('12')],
    ['a JSON text', codeOf('"cross"')],
    ['JSON true', codeOf('true')],
  ])('refused: %s', (_, text) => {
    expect(decodeCrosshairCode(text, current)).toBeNull();
  });

  test('an array counts as an object with none of the keys: the current crosshair unchanged', () => {
    expect(decodeCrosshairCode(codeOf('[]'), current)).toEqual(current);
    expect(decodeCrosshairCode(codeOf('[1,2]'), current)).toEqual(current);
  });

  test('fields of the wrong JSON type are skipped, unknown keys ignored, ranges left to the core', () => {
    expect(decodeCrosshairCode(codeOf('{"size":"10","dot":1,"gap":null,"opacity":[5],"zoom":3}'), current)).toEqual(current);
    expect(decodeCrosshairCode(codeOf('{"size":300,"offsetX":-900.5,"color":"url(#x)","enabled":true,"key":5}'), current))
      .toEqual({ ...current, size: 300, offsetX: -900.5, color: 'url(#x)' });
  });

  test('a "__proto__" key in a code changes nothing of the reader', () => {
    const read = decodeCrosshairCode(codeOf('{"__proto__":{"size":1},"gap":7}'), current)!;
    expect(read).toEqual({ ...current, gap: 7 });
    expect(Object.getPrototypeOf(read)).toBe(Object.prototype);
  });
});

describe('forgiving base64', () => {
  test.each([
    ['YQ', [97]], ['YQ==', [97]], ['YWI', [97, 98]], ['YWI=', [97, 98]], [' Y Q\t', [97]], ['', []],
  ])('%j decodes', (text, bytes) => {
    expect([...forgivingBase64(text)!]).toEqual(bytes);
  });

  test.each(['Y', 'YQ=', 'YQ===', 'Y=Q=', 'YQ-_', 'YQ\u00a0'])('%j fails', (text) => {
    expect(forgivingBase64(text)).toBeNull();
  });
});
