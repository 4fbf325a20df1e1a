import { describe, expect, test } from 'vitest';
import { correctWord, editDistance, isOrdinaryWord } from '../../../src/assistant/correction';
import { CORRECTION_WORDS } from '../../../src/assistant/data/correctionWords';
import { ORDINARY_WORDS } from '../../../src/assistant/data/ordinaryWords';

describe('editDistance', () => {
  test.each<[string, string, number, number]>([
    ['teh', 'the', 1, 1],
    ['abc', 'abcdef', 1, 2],
    ['abc', 'abcdef', 3, 3],
    ['', '', 1, 0],
    ['', 'ab', 2, 2],
    ['kitten', 'sitting', 3, 3],
    ['ca', 'abc', 2, 3],
    ['brigter', 'brighter', 1, 1],
    ['abcd', 'badc', 2, 2],
  ])('%j to %j within %i is %i', (a, b, limit, want) => {
    expect(editDistance(a, b, limit)).toBe(want);
    expect(editDistance(b, a, limit)).toBe(want);
  });
});

describe('correctWord', () => {
  test.each<[string, string]>([
    ['brigter', 'brighter'],
    ['saturaton', 'saturation'],
    ['vibrnt', 'vibrant'],
    ['shadwo', 'shadow'],
    ['saturationn', 'saturation'],
    ['graysacle', 'grayscale'],
    ['darkr', 'dark'],
    ['brite', 'brite'],
    ['colr', 'colr'],
    ['colourfull', 'colourfull'],
    ['contrats', 'contrast'],
    ['xontrast', 'xontrast'],
    ['enemys', 'enemy'],
    ['hello', 'hello'],
  ])('%j gives %j', (word, want) => {
    expect(correctWord(word)).toBe(want);
  });

  test('gives the same answer from its cache', () => {
    expect(correctWord('brigter')).toBe(correctWord('brigter'));
    expect(correctWord('qwertyuiop')).toBe('qwertyuiop');
    expect(correctWord('qwertyuiop')).toBe('qwertyuiop');
  });
});

describe('isOrdinaryWord', () => {
  test.each<[string, boolean]>([
    ['please', true],
    ['pleeease', true],
    ['20', true],
    ['1.5', true],
    ['+10%', true],
    ['brigter', true],
    ['apex', false],
    ['hollow', false],
    ['', false],
  ])('%j: %s', (word, want) => {
    expect(isOrdinaryWord(word)).toBe(want);
  });
});

describe('word lists', () => {
  test('hold their counts, without repeats', () => {
    expect(ORDINARY_WORDS).toHaveLength(719);
    expect(new Set(ORDINARY_WORDS).size).toBe(719);
    expect(CORRECTION_WORDS).toHaveLength(101);
    expect(new Set(CORRECTION_WORDS).size).toBe(101);
  });
});
