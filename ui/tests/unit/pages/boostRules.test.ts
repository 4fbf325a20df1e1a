// What the Boost & Zoom page derives from the Dira Zured and zoom records.
import { describe, expect, test } from 'vitest';
import { BOOST_METHODS, DEFAULT_BOOST_SETUP, MAX_BOOST_SETUPS } from '../../../src/data/boostChoices';
import { sampleConfig } from '../../../src/sample/sampleState';
import {
  boostStatus, currentSetup, gammaInUse, shownSetups, storedMethod, whitePointPercent, withCurrent,
  withNewSetup, withoutCurrentSetup, withRenamedSetup, withSetupLook, zoomFactor, zoomStatus,
} from '../../../src/pages/boost/boostRules';
import type { BoostSetup, DarkBoost } from '../../../src/types/config';

describe('Boost & Zoom', () => {
  const setup = (name: string, strength = 35): BoostSetup => ({ name, look: { tint: 'clear', strength, black: 0, keepColors: true } });
  const boost = (setups: BoostSetup[], current = 0): DarkBoost => ({ ...sampleConfig().darkBoost, setups, current });

  test('the methods are the fixed table', () => {
    expect(BOOST_METHODS).toEqual([
      { v: 'auto', label: 'Auto', title: 'Color filter, gamma ramp in exclusive fullscreen' },
      { v: 'filter', label: 'Borderless', title: "Windows' color filter: borderless and windowed games" },
      { v: 'gamma', label: 'Any fullscreen', title: 'The gamma ramp: also exclusive fullscreen' },
    ]);
  });

  test.each([
    [35, 0, 29], [1, 0, 93], [100, 0, 13], [100, 100, 19], [0, 0, 93], [35, 400, 35],
  ])('strength %i with black %i turns white above %i%', (strength, black, white) => {
    expect(whitePointPercent({ strength, black })).toBe(white);
  });

  test('an empty list shows the default setup, and an edit stores it', () => {
    const empty = boost([]);
    expect(shownSetups(empty)).toEqual([DEFAULT_BOOST_SETUP]);
    expect(withSetupLook(empty, { strength: 50 }).setups).toEqual([{ ...DEFAULT_BOOST_SETUP, look: { ...DEFAULT_BOOST_SETUP.look, strength: 50 } }]);
  });

  test('a current outside the list edits the first setup and marks none', () => {
    const b = boost([setup('A', 10), setup('B', 20)], 7);
    expect(currentSetup(b).name).toBe('A');
    expect(withSetupLook(b, { black: 5 }).setups.map((s) => s.look.black)).toEqual([5, 0]);
    expect(withSetupLook(b, { black: 5 }).current).toBe(7);
  });

  test('"Save new" appends "Setup N" with a copy of the current look and makes it current, up to 12', () => {
    const three = boost([setup('A'), setup('B', 60), setup('C')], 1);
    const four = withNewSetup(three);
    expect(four.setups.map((s) => s.name)).toEqual(['A', 'B', 'C', 'Setup 4']);
    expect(four.setups[3].look).toEqual(three.setups[1].look);
    expect(four.setups[3].look).not.toBe(three.setups[1].look);
    expect(four.current).toBe(3);
    let full = three;
    while (full.setups.length < MAX_BOOST_SETUPS) full = withNewSetup(full);
    expect([full.setups.length, full.setups[11].name]).toEqual([12, 'Setup 12']);
  });

  test('deleting removes the current setup and makes the first current, whichever was deleted', () => {
    for (const at of [0, 2]) {
      const after = withoutCurrentSetup(boost([setup('A'), setup('B'), setup('C')], at));
      expect([after.setups.map((s) => s.name), after.current]).toEqual([['A', 'B', 'C'].filter((_, i) => i !== at), 0]);
    }
    expect(withCurrent(boost([setup('A'), setup('B')]), 1).current).toBe(1);
  });

  test('renaming trims and keeps 24 characters', () => {
    const b = boost([setup('A'), setup('B')]);
    expect(withRenamedSetup(b, 1, '  Night raid  ').setups.map((s) => s.name)).toEqual(['A', 'Night raid']);
    expect(withRenamedSetup(b, 0, 'x'.repeat(30)).setups[0].name).toHaveLength(24);
  });

  test('the stored method decides; gamma is in use for gamma, or auto with an exclusive game', () => {
    expect(storedMethod({})).toBe('auto');
    expect(storedMethod({ method: 'filter' })).toBe('filter');
    expect([gammaInUse('gamma', false), gammaInUse('auto', true), gammaInUse('auto', false), gammaInUse('filter', true)])
      .toEqual([true, true, false, false]);
  });

  test('status lines and read-outs', () => {
    const b = { enabled: true, toggle: false, key: 6 };
    expect([boostStatus({ ...b, enabled: false }, true), boostStatus(b, true), boostStatus(b, false), boostStatus({ ...b, toggle: true }, false)])
      .toEqual(['Off', 'Boosting now', 'Ready · hold Mouse 5', 'Ready · press Mouse 5']);
    const z = { enabled: true, toggle: true, key: 4 };
    expect([zoomStatus({ ...z, enabled: false }, 250), zoomStatus(z, 250), zoomStatus(z, 100), zoomStatus({ ...z, toggle: false }, 100)])
      .toEqual(['Off', 'Zoomed 2.5x', 'Press Middle mouse', 'Hold Middle mouse']);
    expect([150, 200, 400, 175].map(zoomFactor)).toEqual(['1.5x', '2.0x', '4.0x', '1.8x']);
  });
});
