// The Games page and its add dialog in Chromium, behind a fake shell whose core is the
// sample backend (which also answers running_apps).
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { LOOK_DEFAULTS } from '../../src/data/lookDefaults';
import { outputDir } from './browser';
import { goTo, shots, toastTexts } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Games', '.game-item');
const upserts = async (sent: () => Promise<Sent[]>) =>
  (await sent()).filter((s) => s.command === 'game_upsert').map((s) => s.args as Record<string, unknown>);
const names = (page: Page) => page.locator('.game-item .nm').allTextContents();
const dialog = (page: Page) => page.getByRole('dialog');
const exeField = (page: Page) => page.getByPlaceholder('e.g. cs2.exe');
const nameField = (page: Page) => page.getByPlaceholder('e.g. Counter-Strike 2');

async function openDialog(page: Page) {
  await page.getByRole('button', { name: 'Add game' }).click();
  await dialog(page).locator('.setup-chip').first().waitFor();
}

describe('Games', () => {
  test('the list, the game in front, and the dialog as it opens', async () => {
    const { page, served } = await open();
    expect(await names(page)).toEqual(['Valorant', 'Counter-Strike 2']);
    expect(await page.locator('.game-item .small').allTextContents())
      .toEqual(['Saturation 200% · Vibrance 85 · Temp 0 · Contrast 106%', 'Saturation 165% · Vibrance 80 · Temp 0']);
    expect(await page.locator('.game-item.now').count()).toBe(0);
    served.emit('active', {
      look: LOOK_DEFAULTS, source: { kind: 'game', exe: 'cs2.exe', name: 'Counter-Strike 2' },
      foreground: 'cs2.exe', boost: 0, zoom: 100, exclusive: false,
    });
    await page.locator('.game-item.now .badge.good').waitFor();
    expect(await page.locator('.game-item.now .nm').textContent()).toBe('Counter-Strike 2');
    await shots(page, outputDir(), 'games');

    await openDialog(page);
    expect(await dialog(page).locator('.chips-row').first().locator('.setup-chip').allTextContents())
      .toEqual(['VALORANT', 'Apex Legends', 'Fortnite', '#general - Discord', 'New Tab - Google Chrome']);
    expect(await dialog(page).getByText('Or a known game:').locator('..').locator('.setup-chip').allTextContents())
      .toEqual(['Grimholt', 'Counter-Strike 2', 'Valorant', 'Fortnite', 'Apex Legends']);
    await shots(page, outputDir(), 'games-add');
    await page.context().close();
  });

  test('adding a running program keeps a typed name, starts with its known look and opens Color on it', async () => {
    const { page, sent } = await open();
    await openDialog(page);
    await nameField(page).fill('Apex');
    await dialog(page).getByRole('button', { name: 'Apex Legends' }).first().click();
    expect([await exeField(page).inputValue(), await nameField(page).inputValue()]).toEqual(['r5apex.exe', 'Apex']);
    expect(await dialog(page).locator('.setup-chip.on').textContent()).toBe('Apex Legends');
    await page.getByRole('button', { name: 'Add and tune' }).click();
    await page.locator('.hero').waitFor();
    expect(await toastTexts(page)).toEqual(['Apex added. Tune its look now.']);
    expect(await page.getByText('Editing the Apex look. It switches on by itself when the game is in front.').count()).toBe(1);
    expect(await upserts(sent)).toEqual([{
      exe: 'r5apex.exe', name: 'Apex', previousExe: null,
      look: { ...LOOK_DEFAULTS, saturation: 190, temperature: -6 },
    }]);
    await page.context().close();
  });

  test('a known game replaces what was typed; a running program fills an empty name with its title', async () => {
    const { page } = await open();
    await openDialog(page);
    await exeField(page).fill('something.exe');
    await nameField(page).fill('Something');
    await dialog(page).getByRole('button', { name: 'Grimholt' }).click();
    expect([await exeField(page).inputValue(), await nameField(page).inputValue()]).toEqual(['grimholtclient.exe', 'Grimholt']);
    await nameField(page).fill('');
    await dialog(page).getByRole('button', { name: 'VALORANT', exact: true }).click();
    expect([await exeField(page).inputValue(), await nameField(page).inputValue()]).toEqual(['valorant-win64-shipping.exe', 'VALORANT']);
    // Valorant already has a look: nothing to add.
    await dialog(page).getByText('That game already has a look.').waitFor();
    expect(await page.getByRole('button', { name: 'Add and tune' }).isDisabled()).toBe(true);
    await page.context().close();
  });

  test('typed exe names: CS2.EXE is present, cs2 replaces the stored cs2.exe with the Clear Lines look', async () => {
    const { page, sent } = await open();
    await openDialog(page);
    const add = page.getByRole('button', { name: 'Add and tune' });
    expect(await add.isDisabled()).toBe(true);
    await exeField(page).fill('CS2.EXE ');
    expect(await add.isDisabled()).toBe(true);
    expect(await dialog(page).getByText('That game already has a look.').count()).toBe(1);
    await exeField(page).fill('cs2');
    expect(await add.isDisabled()).toBe(false);
    // The check adds no ".exe": cs2 is not the stored cs2.exe, although adding it replaces that look.
    expect(await dialog(page).getByText('That game already has a look.').count()).toBe(0);
    await add.click();
    await page.locator('.hero').waitFor();
    expect(await toastTexts(page)).toEqual(['cs2 added. Tune its look now.']);
    expect(await upserts(sent)).toEqual([{
      exe: 'cs2', name: '', previousExe: null,
      look: { ...LOOK_DEFAULTS, saturation: 170, vibrance: 75, contrast: 106 },
    }]);
    await goTo(page, 'Games', '.game-item');
    expect(await names(page)).toEqual(['cs2', 'Valorant']);
    await page.context().close();
  });

  test('a full path stores only the file name; the page announces the typed name and stays', async () => {
    const { page } = await open({ answer: (command) => (command === 'running_apps' ? { error: 'no list' } : undefined) });
    await page.getByRole('button', { name: 'Add game' }).click();
    await dialog(page).getByText('Nothing open. Start the game, or type its .exe below.').waitFor();
    await exeField(page).fill('D:\\Games\\Hollow\\Hollow_Knight.exe');
    await nameField(page).fill('Hollow Knight');
    await page.getByRole('button', { name: 'Add and tune' }).click();
    await dialog(page).waitFor({ state: 'detached' });
    expect(await toastTexts(page)).toEqual(['Hollow Knight added. Tune its look now.']);
    expect(await names(page)).toEqual(['Counter-Strike 2', 'Hollow Knight', 'Valorant']);
    expect(await page.locator('.game-item', { hasText: 'Hollow Knight' }).locator('.ex').textContent()).toBe('hollow_knight.exe');
    await page.context().close();
  });

  test('a refused add keeps the dialog and its fields; removing asks first; no games shows the empty box', async () => {
    const { page } = await open();
    await openDialog(page);
    await exeField(page).fill('C:\\Games\\');
    await page.getByRole('button', { name: 'Add and tune' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(["Pick the game's .exe first."]);
    expect(await exeField(page).inputValue()).toBe('C:\\Games\\');
    await page.keyboard.press('Escape');

    for (const name of ['Valorant', 'Counter-Strike 2']) {
      await page.locator('.game-item', { hasText: name }).getByRole('button', { name: 'Remove' }).click();
      await dialog(page).getByText(`Remove ${name}?`).waitFor();
      await dialog(page).getByRole('button', { name: 'Remove' }).click();
      await expect.poll(async () => (await toastTexts(page)).includes(`${name} removed.`)).toBe(true);
    }
    await page.locator('.empty-box').waitFor();
    expect(await page.locator('.empty-box').textContent())
      .toBe("No game looks yet. Add a game and it gets its own colors whenever it's in front.");
    await shots(page, outputDir(), 'games-empty');
    await page.getByRole('switch', { name: 'Switch by game' }).click();
    await expect.poll(() => page.getByRole('switch', { name: 'Switch by game' }).getAttribute('aria-checked')).toBe('false');
    await page.context().close();
  });
});
