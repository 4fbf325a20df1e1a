// The Customize page and its key picker in Chromium, behind a fake shell whose core is the
// sample backend.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { outputDir } from './browser';
import { historyButton, shots, toastTexts } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Customize', '.keycap');
const only = async (sent: () => Promise<Sent[]>, command: string) =>
  (await sent()).filter((s) => s.command === command).map((s) => s.args);
const row = (page: Page, title: string) => page.locator('.srow', { has: page.locator('.t', { hasText: title }) });
const caps = (page: Page) => page.locator('.keycap').allTextContents();

describe('Customize', () => {
  test('defaults: Home with Clear, the others not set; a clashing key is refused, a free one stored', async () => {
    const { page, sent } = await open();
    expect(await caps(page)).toEqual(['Home', 'Not set', 'Not set']);
    expect(await row(page, 'Hide / show Brivel').getByRole('button', { name: 'Clear' }).count()).toBe(1);
    expect(await row(page, 'Compare').getByRole('button', { name: 'Clear' }).count()).toBe(0);
    await shots(page, outputDir(), 'customize');

    await row(page, 'Compare').getByRole('button', { name: 'Set' }).click();
    expect(await caps(page)).toEqual(['Home', 'Not set', 'Press a key…']);
    await page.keyboard.press('Home');
    await expect.poll(() => toastTexts(page)).toEqual(['Pick a different key for each.']);
    expect(await only(sent, 'set_hotkeys')).toEqual([]);
    expect(await caps(page)).toEqual(['Home', 'Not set', 'Not set']);

    await row(page, 'Compare').getByRole('button', { name: 'Set' }).click();
    await page.keyboard.press('F8');
    await expect.poll(() => caps(page)).toEqual(['Home', 'Not set', 'F8']);
    expect(await only(sent, 'set_hotkeys')).toEqual([{ hotkeys: { pause: 0, compare: 119, hide: 36 } }]);

    // A key that only the Dira Zured key uses (mouse 5) is accepted.
    await row(page, 'Pause / resume colors').getByRole('button', { name: 'Set' }).click();
    await historyButton(page, 'forward');
    await expect.poll(() => caps(page)).toEqual(['Home', 'Mouse 5', 'F8']);
    await row(page, 'Hide / show Brivel').getByRole('button', { name: 'Clear' }).click();
    await expect.poll(() => caps(page)).toEqual(['Not set', 'Mouse 5', 'F8']);
    await page.context().close();
  });

  test('listening: Escape cancels, a left click elsewhere keeps listening, the middle button stores 4', async () => {
    const { page, sent } = await open();
    const pause = row(page, 'Pause / resume colors');
    await pause.getByRole('button', { name: 'Set' }).click();
    await page.keyboard.press('Escape');
    expect(await caps(page)).toEqual(['Home', 'Not set', 'Not set']);
    await pause.getByRole('button', { name: 'Set' }).click();
    await page.locator('.phead h1').click();
    expect(await caps(page)).toEqual(['Home', 'Press a key…', 'Not set']);
    await page.locator('.phead h1').click({ button: 'middle' });
    await expect.poll(() => caps(page)).toEqual(['Home', 'Middle mouse', 'Not set']);
    expect(await only(sent, 'set_hotkeys')).toEqual([{ hotkeys: { pause: 4, compare: 0, hide: 36 } }]);
    await page.context().close();
  });

  test('nothing pressed for 8 seconds ends listening and keeps the old key', async () => {
    const { page, sent } = await open({}, (page) => page.clock.install());
    // From here on the page's time moves only as the test says.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await row(page, 'Hide / show Brivel').getByRole('button', { name: 'Set' }).click();
    await page.clock.runFor(7990);
    expect(await caps(page)).toEqual(['Press a key…', 'Not set', 'Not set']);
    await page.clock.runFor(10);
    await expect.poll(() => caps(page)).toEqual(['Home', 'Not set', 'Not set']);
    await page.keyboard.press('F9');
    await page.waitForTimeout(100);
    expect(await caps(page)).toEqual(['Home', 'Not set', 'Not set']);
    expect(await only(sent, 'set_hotkeys')).toEqual([]);
    await page.context().close();
  });

  test('an accent recolours the window before the core answers; Moon removes the attribute', async () => {
    const { page, sent } = await open({ slow: (command) => (command === 'set_ui' ? 600 : 0) });
    const accent = () => page.evaluate(() => document.documentElement.getAttribute('data-accent'));
    await page.getByRole('button', { name: 'Rose' }).click();
    expect(await accent()).toBe('rose');
    expect(await row(page, 'Accent').locator('.d').textContent()).toBe('Rose');
    expect(await only(sent, 'set_ui')).toEqual([{ ui: { accent: 'rose', startPage: 'color', closeToTray: true, compact: false } }]);
    await shots(page, outputDir(), 'customize-rose');
    await page.getByRole('button', { name: 'Moon' }).click();
    expect(await accent()).toBeNull();

    await page.getByRole('combobox', { name: 'Open on' }).selectOption('boost');
    await page.getByRole('button', { name: 'Quit' }).click();
    await expect.poll(() => row(page, 'Close button').locator('.d').textContent()).toBe('Quits. Windows colors come back.');
    expect(await page.getByRole('combobox', { name: 'Open on' }).locator('option').allTextContents())
      .toEqual(['Color', 'Library', 'Games', 'Dira Zured', 'Resolution']);
    await page.waitForTimeout(700);
    expect((await only(sent, 'set_ui')).at(-1)).toEqual({ ui: { accent: 'moon', startPage: 'boost', closeToTray: false, compact: false } });
    await page.context().close();
  });

  test('a refused change shows the core\'s sentence: the accent stays shown, the keys keep their codes', async () => {
    const { page } = await open({
      answer: (command) => (command === 'set_ui' || command === 'set_hotkeys' ? { error: "Couldn't save." } : undefined),
    });
    await page.getByRole('button', { name: 'Frost' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(["Couldn't save."]);
    expect(await page.evaluate(() => document.documentElement.getAttribute('data-accent'))).toBe('frost');
    await row(page, 'Compare').getByRole('button', { name: 'Set' }).click();
    await page.keyboard.press('F8');
    await expect.poll(async () => (await toastTexts(page)).length).toBe(2);
    expect(await caps(page)).toEqual(['Home', 'Not set', 'Not set']);
    await page.context().close();
  });
});
