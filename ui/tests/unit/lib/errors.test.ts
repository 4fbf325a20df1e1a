import { expect, test } from 'vitest';
import { CoreError, errorText } from '../../../src/lib/errors';

test.each<[string, unknown, string]>([
  ['a sentence', "Pick the game's .exe first.", "Pick the game's .exe first."],
  ['an Error', new Error('boom'), 'boom'],
  ['a failed command', new CoreError("Pick the game's .exe first."), "Pick the game's .exe first."],
  ['an object with a message', { message: 42 }, '42'],
  ['a number', 7, '7'],
  ['null', null, 'null'],
  ['an object without a message', { code: 1 }, '[object Object]'],
])('errorText of %s', (_, error, want) => {
  expect(errorText(error)).toBe(want);
});
