// The Library page in Chromium, behind a fake shell whose core is the sample backend.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { LOOK_DEFAULTS } from '../../src/data/lookDefaults';
import { outputDir } from './browser';
import { goTo, shots, toastTexts } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Library', '.lib-card');
const argsOf = async (sent: () => Promise<Sent[]>, command: string) =>
  (await sent()).filter((s) => s.command === command).map((s) => s.args);
const cardNames = (page: Page) => page.locator('.lib-grid .lib-card h3').allTextContents();
const card = (page: Page, name: string) => page.locator('.lib-card', { has: page.locator('h3', { hasText: name }) });
const tab = (page: Page, label: string) => page.locator('.lib-bar .seg button', { hasText: label });

describe('Library', () => {
  test('filters: game, query in name and blurb, blanks only; the empty boxes', async () => {
    const { page } = await open();
    expect(await cardNames(page)).toHaveLength(31);
    expect(await card(page, 'Untouched').locator('.small').first().textContent()).toBe('Brivel');
    await shots(page, outputDir(), 'library');

    const game = page.getByRole('combobox', { name: 'Game' });
    await game.selectOption('cs2');
    expect(await cardNames(page)).toEqual(['Clear Lines', 'Site Pop', 'Long Sight', 'Smoke Read']);
    expect(await card(page, 'Site Pop').locator('.small').first().textContent()).toBe('Brivel · Counter-Strike 2');
    await game.selectOption('all');
    const search = page.getByPlaceholder('Search looks');
    await search.fill('fake');
    expect(await cardNames(page)).toEqual(['Moonrise']);
    await search.fill('   ');
    expect(await cardNames(page)).toHaveLength(31);
    await search.fill('zzz');
    expect(await page.locator('.empty-box').textContent()).toBe('Nothing matches.');

    await tab(page, 'Your looks (1)').click();
    expect(await page.locator('.empty-box').textContent()).toBe('No saved looks yet. Save one on the Color page or import a code.');
    await search.fill('');
    expect(await cardNames(page)).toEqual(['Night ranked']);
    await game.selectOption('valorant');
    expect(await page.locator('.empty-box').textContent()).toBe('No saved looks yet. Save one on the Color page or import a code.');
    await page.context().close();
  });

  test('Apply stores the everywhere look, or the edited game\'s look keeping its name; the mark follows', async () => {
    const { page, sent } = await open();
    expect(await page.locator('.small.muted.lib-hint').textContent()).toBe('Apply sets your everywhere look. Open Color');
    await card(page, 'Holo Sight').getByRole('button', { name: 'Apply' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['Holo Sight applied.']);
    await card(page, 'Holo Sight').getByRole('button', { name: 'In use' }).waitFor();
    expect(await argsOf(sent, 'set_default_look')).toEqual([{ look: { ...LOOK_DEFAULTS, saturation: 300, vibrance: 100, temperature: -20 } }]);

    // Edit Valorant on the Color page, then come back.
    await goTo(page, 'Color', '.hero');
    await page.getByRole('combobox', { name: "Which look you're editing" }).selectOption('valorant-win64-shipping.exe');
    await goTo(page, 'Library', '.lib-card');
    expect(await page.locator('.lib-hint').textContent())
      .toBe("Apply sets the look of the game you're editing on the Color page. Open Color");
    // Holo Sight is the everywhere look now, not Valorant's.
    expect(await page.locator('.lib-card.on h3').allTextContents()).toEqual([]);
    await card(page, 'Supernova').getByRole('button', { name: 'Apply' }).click();
    await expect.poll(async () => (await toastTexts(page)).at(-1)).toBe('Supernova is now the Valorant look.');
    expect(await argsOf(sent, 'game_upsert')).toEqual([{
      exe: 'valorant-win64-shipping.exe', name: 'Valorant', previousExe: 'valorant-win64-shipping.exe',
      look: { ...LOOK_DEFAULTS, saturation: 230, vibrance: 90, contrast: 108 },
    }]);
    expect(await argsOf(sent, 'set_default_look')).toHaveLength(1);
    expect(await page.locator('.lib-card.on h3').allTextContents()).toEqual(['Supernova']);
    await page.locator('.lib-hint').getByRole('button', { name: 'Open Color' }).click();
    await page.locator('.hero').waitFor();
    await page.context().close();
  });

  test('importing a code adds it to Your looks and shows that tab; a name already saved is replaced', async () => {
    const { page, sent } = await open();
    await card(page, 'Night ranked').waitFor({ state: 'detached' });
    // A code made by the backend for a saved name.
    const code = await page.evaluate(async () => {
      const r = await fetch('/ipc/share_encode', {
        method: 'POST',
        headers: { 'X-Brivel-Key': (window as unknown as { __BRIVEL_SHELL__: { key: string } }).__BRIVEL_SHELL__.key },
        body: JSON.stringify({ name: 'Night ranked', look: { saturation: 111, brightness: 0, contrast: 100, red: 100, green: 100, blue: 100 } }),
      });
      return r.json() as Promise<string>;
    });
    await page.getByRole('button', { name: 'Import a code' }).click();
    await page.getByRole('dialog').getByText('Paste a BRIVEL-LOOK- code from a friend. It\'s added to Your looks.').waitFor();
    await shots(page, outputDir(), 'library-import');
    await page.getByRole('textbox', { name: 'Look code' }).fill(code);
    await page.getByRole('button', { name: 'Import', exact: true }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    expect(await toastTexts(page)).toEqual(['Added \u201cNight ranked\u201d to Your looks.']);
    expect(await tab(page, 'Your looks').textContent()).toBe('Your looks (1)');
    expect(await tab(page, 'Your looks').getAttribute('class')).toBe('on');
    expect(await cardNames(page)).toEqual(['Night ranked']);
    expect(await card(page, 'Night ranked').locator('.satrow b').textContent()).toBe('111%');
    expect(await argsOf(sent, 'saved_add')).toHaveLength(1);
    await page.context().close();
  });

  test('a refused import keeps the dialog open; Escape closes it sending nothing', async () => {
    const { page, sent } = await open({ answer: (command) => (command === 'saved_add' ? { error: 'disk full' } : undefined) });
    await page.getByRole('button', { name: 'Import a code' }).click();
    await page.getByRole('textbox', { name: 'Look code' }).fill('BRIVEL-LOOK-eyJuYW1lIjoiIiwibG9vayI6eyJzYXR1cmF0aW9uIjoxNTB9fQ');
    await page.getByRole('button', { name: 'Import', exact: true }).click();
    await expect.poll(async () => (await argsOf(sent, 'saved_add')).length).toBe(1);
    expect((await argsOf(sent, 'saved_add'))[0]).toMatchObject({ name: 'Imported look', look: { saturation: 150 } });
    await page.waitForTimeout(200);
    expect(await page.getByRole('dialog').count()).toBe(1);
    expect(await toastTexts(page)).toEqual([]);
    await page.keyboard.press('Escape');
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    await page.context().close();
  });

  test('deleting a saved look asks first; a setup card is made current with "Use"', async () => {
    const { page, sent } = await open();
    await tab(page, 'Your looks (1)').click();
    await card(page, 'Night ranked').getByRole('button', { name: 'Delete' }).click();
    await page.getByRole('dialog').getByText('Delete \u201cNight ranked\u201d?').waitFor();
    await page.getByRole('dialog').getByRole('button', { name: 'Delete' }).click();
    await page.locator('.empty-box').waitFor();
    expect(await argsOf(sent, 'saved_remove')).toEqual([{ name: 'Night ranked' }]);
    expect(await tab(page, 'Your looks').textContent()).toBe('Your looks (0)');

    await tab(page, 'Dira Zured setups').click();
    const setup = page.locator('.lib-grid .lib-card');
    expect(await setup.locator('.meta').textContent()).toBe('Clear · 35% · black off');
    expect(await setup.locator('.foot .small').textContent()).toBe('Keeps your colors');
    expect(await setup.getByRole('button', { name: 'In use' }).isDisabled()).toBe(true);
    expect(await page.getByPlaceholder('Search looks').count()).toBe(0);
    await shots(page, outputDir(), 'library-setups');
    await setup.getByRole('button', { name: 'Edit' }).click();
    await page.getByText('Dira Zured & Zoom').waitFor();

    // With a second setup current, "Use" on the first sends the whole record with only `current` changed.
    await page.getByRole('button', { name: 'Save new' }).click();
    await expect.poll(async () => (await argsOf(sent, 'set_dark_boost')).length).toBe(1);
    const [withTwo] = await argsOf(sent, 'set_dark_boost') as { boost: { current: number } }[];
    await goTo(page, 'Library', '.lib-card');
    await tab(page, 'Dira Zured setups').click();
    expect(await page.locator('.lib-grid .lib-card.on h3').allTextContents()).toEqual(['Setup 2']);
    await page.locator('.lib-card', { has: page.locator('h3', { hasText: 'Setup 1' }) }).getByRole('button', { name: 'Use' }).click();
    await expect.poll(() => page.locator('.lib-grid .lib-card.on h3').allTextContents()).toEqual(['Setup 1']);
    expect((await argsOf(sent, 'set_dark_boost'))[1]).toEqual({ boost: { ...withTwo.boost, current: 0 } });
    await page.context().close();
  });
});
