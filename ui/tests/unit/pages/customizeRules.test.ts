// What the Customize page decides by: its fixed choices and the global keys' check.
import { describe, expect, test } from 'vitest';
import { ACCENTS } from '../../../src/data/theme';
import { CLOSE_CHOICES, START_PAGE_CHOICES } from '../../../src/data/uiChoices';
import { hotkeysDiffer } from '../../../src/pages/customize/hotkeyRules';

describe('Customize', () => {
  test('the accents, start pages and close choices are the fixed tables', () => {
    expect(ACCENTS.map((a) => [a.id, a.name, a.accent])).toEqual([
      ['moon', 'Moon', '#b9a6ff'], ['aurora', 'Aurora', '#7ee7e0'], ['rose', 'Rose', '#ffb3d1'], ['frost', 'Frost', '#b8d4ff'],
    ]);
    expect(START_PAGE_CHOICES.map((c) => [c.v, c.label])).toEqual([
      ['color', 'Color'], ['library', 'Library'], ['games', 'Games'], ['boost', 'Dira Zured'], ['resolution', 'Resolution'],
    ]);
    expect(CLOSE_CHOICES.map((c) => [c.v, c.label])).toEqual([[true, 'Hide to tray'], [false, 'Quit']]);
  });

  test.each([
    ['all different', { pause: 19, compare: 20, hide: 36 }, true],
    ['compare on the hide key', { pause: 0, compare: 36, hide: 36 }, false],
    ['pause on the compare key', { pause: 20, compare: 20, hide: 36 }, false],
    ['two keys cleared', { pause: 0, compare: 0, hide: 36 }, true],
    ['all three cleared', { pause: 0, compare: 0, hide: 0 }, true],
    // The Dira Zured key (6) and the zoom key (4) are not part of the check.
    ['a key that only Dira Zured or Zoom uses', { pause: 6, compare: 4, hide: 36 }, true],
  ])('the global keys: %s', (_, keys, ok) => {
    expect(hotkeysDiffer(keys)).toBe(ok);
  });
});
