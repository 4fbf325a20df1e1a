import { describe, expect, test } from 'vitest';
import {
  applyThemeAttributes, closeAction, pageMode, repairTarget, startPageFrom, type EditTarget,
} from '../../../src/lib/frameRules';

describe('start page', () => {
  test.each([
    ['color', null],
    ['library', 'library'],
    ['resolution', 'resolution'],
    ['monitor', 'monitor'],
    ['crosshair', 'crosshair'],
    ['games', 'games'],
    ['boost', 'boost'],
    ['phone', 'phone'],
    // offered nowhere as a start page, or naming no page at all
    ['ask', null],
    ['customize', null],
    ['settings', null],
    ['Boost', null],
    ['constructor', null],
    ['', null],
  ])('startPage %j opens %j', (startPage, want) => {
    expect(startPageFrom({ startPage })).toBe(want);
  });

  test('no preferences stay on Color', () => {
    expect(startPageFrom(undefined)).toBeNull();
  });
});

describe('theme attributes', () => {
  const root = () => document.createElement('html');

  test.each([
    [undefined, null],
    ['moon', null],
    ['aurora', 'aurora'],
    ['rose', 'rose'],
    ['frost', 'frost'],
  ])('accent %j gives data-accent %j', (accent, want) => {
    const el = root();
    applyThemeAttributes(el, accent === undefined ? undefined : { accent, compact: false });
    expect(el.getAttribute('data-accent')).toBe(want);
  });

  test('switching back to moon removes the attribute', () => {
    const el = root();
    applyThemeAttributes(el, { accent: 'rose', compact: true });
    expect(el.getAttribute('data-accent')).toBe('rose');
    expect(el.hasAttribute('data-compact')).toBe(true);
    applyThemeAttributes(el, { accent: 'moon', compact: false });
    expect(el.hasAttribute('data-accent')).toBe(false);
    expect(el.hasAttribute('data-compact')).toBe(false);
  });
});

describe('edit target', () => {
  const game: EditTarget = { kind: 'game', exe: 'cs2.exe' };
  const games = (...exes: string[]) => ({ games: exes.map((exe) => ({ exe, name: exe, look: {} as never })) });

  test('a game that is still there stays the target', () => {
    expect(repairTarget(game, games('cs2.exe'))).toBe(game);
  });

  test('a removed game falls back to the everywhere look', () => {
    expect(repairTarget(game, games('valorant-win64-shipping.exe'))).toEqual({ kind: 'default' });
  });

  test('nothing is repaired before a configuration has arrived', () => {
    expect(repairTarget(game, null)).toBe(game);
  });
});

describe('close flow', () => {
  const config = (closeToTray: boolean, trayHintShown: boolean) =>
    ({ ui: { accent: 'moon', startPage: 'color', closeToTray, compact: false }, trayHintShown });

  test.each([
    ['no state yet', null, 'hide'],
    ['closeToTray off', config(false, false), 'quit'],
    ['closeToTray off, hint seen', config(false, true), 'quit'],
    ['first close to tray', config(true, false), 'tray-hint'],
    ['hint already seen', config(true, true), 'hide'],
  ] as const)('%s: %s', (_, c, want) => {
    expect(closeAction(c)).toBe(want);
  });
});

test.each([
  ['crosshair', '', 'overlay'],
  [null, '?overlay=crosshair', 'overlay'],
  [null, '?amd&overlay=crosshair', 'overlay'],
  ['main', '', 'main'],
  [null, '?overlay=other', 'main'],
  [null, '', 'main'],
] as const)('label %j with query %j runs in %s mode', (label, search, want) => {
  expect(pageMode(label, search)).toBe(want);
});
