import { describe, expect, test } from 'vitest';
import { KEY_NAMES } from '../../../src/data/keyNames';
import { keyName } from '../../../src/lib/keys';

describe('keyName', () => {
  test.each([
    [1, 'Left mouse'],
    [4, 'Middle mouse'],
    [6, 'Mouse 5'],
    [36, 'Home'],
    [91, 'Win'],
    [192, '`'],
    [220, '\\'],
    [222, "'"],
  ])('named code %i is %s', (code, want) => {
    expect(keyName(code)).toBe(want);
  });

  test.each([
    // digits and letters, with the codes just outside each range
    [47, 'Key 47'], [48, '0'], [57, '9'], [58, 'Key 58'],
    [64, 'Key 64'], [65, 'A'], [90, 'Z'], [92, 'Key 92'],
    // number pad
    [95, 'Key 95'], [96, 'Num 0'], [97, 'Num 1'], [105, 'Num 9'], [106, 'Key 106'],
    // function keys
    [111, 'Key 111'], [112, 'F1'], [123, 'F12'], [135, 'F24'], [136, 'Key 136'],
    // everything else
    [0, 'Key 0'], [3, 'Key 3'], [255, 'Key 255'],
  ])('code %i is %s', (code, want) => {
    expect(keyName(code)).toBe(want);
  });

  test('a named code wins over its range', () => {
    // 91 lies between the letters and the number pad but has a name of its own.
    for (const [code, label] of Object.entries(KEY_NAMES)) expect(keyName(Number(code))).toBe(label);
  });
});

test('the key table has its 44 labels', () => {
  expect(Object.keys(KEY_NAMES)).toHaveLength(44);
});
