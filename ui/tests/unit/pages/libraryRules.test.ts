// What the Library lists and lets through its filters.
import { describe, expect, test } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { setupMeta } from '../../../src/pages/library/LibraryBoostSetups';
import { READY_MADE, savedEntries, shownEntries } from '../../../src/pages/library/libraryEntries';

describe('Library', () => {
  const saved = savedEntries({ saved: [{ name: 'Night ranked', look: { ...LOOK_DEFAULTS, saturation: 180 } }] });

  test('ready-made entries name their source; saved ones are "Yours", any game, dusk', () => {
    expect(READY_MADE.map((e) => e.source).slice(8, 11)).toEqual(['Brivel', 'Brivel · Grimholt', 'Brivel · Grimholt']);
    expect(saved).toEqual([expect.objectContaining({
      id: 'saved-Night ranked', source: 'Yours', game: 'any', scene: 'dusk', blurb: 'Saved on this PC.', saved: true,
    })]);
  });

  test.each([
    ['all', '', 31],
    ['all', '   ', 31],
    ['cs2', '', 4],
    ['any', '', 9],
    ['all', 'fake', 1],
    ['all', 'NEON', 1],
    ['apex', 'storm', 1],
    ['valorant', 'woodland', 0],
  ])('game %s with query "%s" shows %i ready-made looks', (game, query, count) => {
    expect(shownEntries(READY_MADE, game, query)).toHaveLength(count);
  });

  test('saved looks count as any game: other game filters hide them all', () => {
    expect(shownEntries(saved, 'any', '')).toHaveLength(1);
    expect(shownEntries(saved, 'cs2', '')).toHaveLength(0);
    expect(shownEntries(saved, 'all', 'saved on')).toHaveLength(1);
  });

  test.each([
    [{ tint: 'clear', strength: 35, black: 0, keepColors: true }, 'Clear · 35% · black off'],
    [{ tint: 'ember', strength: 60, black: 12, keepColors: false }, 'Ember · 60% · black 12'],
  ] as const)('a setup card reads %j as "%s"', (look, meta) => {
    expect(setupMeta(look)).toBe(meta);
  });
});
