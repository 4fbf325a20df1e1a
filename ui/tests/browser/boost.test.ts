// The Boost & Zoom page in Chromium, behind a fake shell whose core is the sample backend;
// the events the sample backend never sends ("keys-seen", "active" while boosting) are sent
// through the served page.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { LOOK_DEFAULTS } from '../../src/data/lookDefaults';
import { outputDir } from './browser';
import { shots, toastTexts } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';
import type { DarkBoost } from '../../src/types/config';

const openShell = pagesOnSampleShell('Boost & Zoom', '.boost-stage canvas');
// Past the page's first question to the core (the gamma range).
async function open(...args: Parameters<typeof openShell>) {
  const opened = await openShell(...args);
  await opened.page.waitForTimeout(150);
  return opened;
}
const boosts = async (sent: () => Promise<Sent[]>) =>
  (await sent()).filter((s) => s.command === 'set_dark_boost').map((s) => (s.args as { boost: DarkBoost }).boost);
const zooms = async (sent: () => Promise<Sent[]>) =>
  (await sent()).filter((s) => s.command === 'set_zoom').map((s) => (s.args as { zoom: { enabled: boolean } }).zoom);
const chips = (page: Page) => page.locator('.srow', { hasText: 'Saved setups' }).locator('.setup-chip');
const headStatus = (page: Page) => page.locator('.phead-actions .small').textContent();
const dialog = (page: Page) => page.getByRole('dialog');

describe('Boost & Zoom', () => {
  test('turning on asks first, turning off stores at once; the key light follows "keys-seen"', async () => {
    const { page, sent, served } = await open();
    expect(await headStatus(page)).toBe('Off');
    expect(await page.locator('.whiteat').textContent()).toBe('Turns white above 29% brightness');
    expect(await page.locator('.boost-tag').textContent()).toBe('MOUSE 5 · RELEASED');
    await shots(page, outputDir(), 'boost');

    const toggle = page.getByRole('switch', { name: 'Dira Zured' });
    await toggle.click();
    await dialog(page).getByText('Turn on Dira Zured?').waitFor();
    await dialog(page).getByRole('button', { name: 'Cancel' }).click();
    expect(await boosts(sent)).toEqual([]);
    await toggle.click();
    await dialog(page).getByRole('button', { name: 'Turn on' }).click();
    await expect.poll(() => headStatus(page)).toBe('Ready · hold Mouse 5');
    expect((await boosts(sent)).map((b) => b.enabled)).toEqual([true]);

    const light = page.locator('.keyseen').first();
    expect(await light.textContent()).toBe('Press Mouse 5 to test. The light turns on when Brivel sees it, also while a game is in front.');
    served.emit('keys-seen', { boost: true, zoom: false });
    await expect.poll(() => light.getAttribute('class')).toBe('keyseen on');
    expect(await light.textContent()).toBe('Mouse 5 is down. Brivel sees it.');
    served.emit('active', {
      look: LOOK_DEFAULTS, source: { kind: 'default' }, foreground: null, boost: 1, zoom: 100, exclusive: false,
    });
    await expect.poll(() => headStatus(page)).toBe('Boosting now');
    expect(await page.locator('.boost-tag').textContent()).toBe('HOLDING MOUSE 5');
    await shots(page, outputDir(), 'boost-on');

    await toggle.click();
    await expect.poll(() => headStatus(page)).toBe('Off');
    expect(await dialog(page).count()).toBe(0);
    expect((await boosts(sent)).map((b) => b.enabled)).toEqual([true, false]);
    await page.context().close();
  });

  test('"Hold to preview" shows the boost while pressed', async () => {
    const { page } = await open();
    const hold = page.getByRole('button', { name: 'Hold to preview' });
    await hold.hover();
    await page.mouse.down();
    await expect.poll(() => hold.getAttribute('class')).toBe('btn held');
    expect(await page.locator('.boost-tag').textContent()).toBe('HOLDING MOUSE 5');
    await page.mouse.up();
    await expect.poll(() => page.locator('.boost-tag').textContent()).toBe('MOUSE 5 · RELEASED');
    await page.context().close();
  });

  test('setups: save new, rename, delete; "Save new" stops at 12 and "Delete" at one', async () => {
    const { page, sent } = await open();
    const del = page.getByRole('button', { name: 'Delete' });
    const saveNew = page.getByRole('button', { name: 'Save new' });
    expect(await del.isDisabled()).toBe(true);
    await page.locator('.seg button', { hasText: 'Ember' }).click();
    await saveNew.click();
    await expect.poll(() => chips(page).allTextContents()).toEqual(['Setup 1', 'Setup 2']);
    const added = (await boosts(sent)).at(-1)!;
    expect([added.current, added.setups[1].look]).toEqual([1, { tint: 'ember', strength: 35, black: 0, keepColors: true }]);
    expect(await page.locator('.setup-chip.on').textContent()).toBe('Setup 2');

    await chips(page).nth(0).dblclick();
    const field = dialog(page).getByRole('textbox', { name: 'Setup name' });
    await expect.poll(() => field.evaluate((e) => e === document.activeElement)).toBe(true);
    await field.fill('   ');
    expect(await dialog(page).getByRole('button', { name: 'Save' }).isDisabled()).toBe(true);
    await field.fill('');
    await field.pressSequentially(`  Ranked nights ${'x'.repeat(14)}`);
    expect(await field.inputValue()).toHaveLength(24);
    await field.press('Enter');
    expect(await dialog(page).count()).toBe(1);
    await field.fill('  Raid  ');
    await dialog(page).getByRole('button', { name: 'Save' }).click();
    await expect.poll(() => chips(page).allTextContents()).toEqual(['Raid', 'Setup 2']);

    await chips(page).nth(1).click();
    await expect.poll(() => page.locator('.setup-chip.on').textContent()).toBe('Setup 2');
    await del.click();
    await dialog(page).getByText('Delete \u201cSetup 2\u201d?').waitFor();
    await dialog(page).getByRole('button', { name: 'Delete' }).click();
    await expect.poll(() => chips(page).allTextContents()).toEqual(['Raid']);
    expect((await boosts(sent)).at(-1)!.current).toBe(0);

    for (let n = 2; n <= 12; n++) {
      await saveNew.click();
      await expect.poll(() => chips(page).count()).toBe(n);
    }
    expect(await saveNew.isDisabled()).toBe(true);
    await shots(page, outputDir(), 'boost-12-setups');
    await page.context().close();
  });

  test('"Works in" moves with the answer; the gamma note and allowing the full range', async () => {
    const { page, sent } = await open({ slow: (command) => (command === 'set_dark_boost' ? 400 : 0) });
    const method = page.locator('.srow', { hasText: 'Works in' });
    const note = page.getByText('Windows caps how far the gamma ramp can go', { exact: false });
    expect(await method.locator('button.on').textContent()).toBe('Auto');
    expect(await note.count()).toBe(1);
    await method.getByRole('button', { name: 'Borderless' }).click();
    await page.waitForTimeout(100);
    // The stored method is shown until the core has answered.
    expect(await method.locator('button.on').textContent()).toBe('Auto');
    await expect.poll(() => method.locator('button.on').textContent()).toBe('Borderless');
    expect(await note.count()).toBe(0);
    expect((await boosts(sent)).map((b) => b.method)).toEqual(['filter']);

    await method.getByRole('button', { name: 'Any fullscreen' }).click();
    await expect.poll(() => note.count()).toBe(1);
    await page.getByRole('button', { name: 'Allow full range' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['Full gamma range allowed. Restart your PC if the boost still looks capped.']);
    expect(await note.count()).toBe(0);
    await page.context().close();
  });

  test('the gamma ramp\'s error shows under "Works in" with Auto only while an exclusive game is in front', async () => {
    const toneError = "Windows refused the gamma ramp on one display.";
    const { page, served } = await open({
      answer: (command) => (command === 'engine_status' ? { ok: {
        filterOk: true, filterError: null, nvidia: [], nvidiaError: null, toneAmount: 0.5, toneError,
      } } : undefined),
    });
    const line = page.getByText(toneError, { exact: true });
    await page.waitForTimeout(1600);
    expect(await line.count()).toBe(0);
    const active = (exclusive: boolean) => served.emit('active', {
      look: LOOK_DEFAULTS, source: { kind: 'default' }, foreground: 'game.exe', boost: 0, zoom: 100, exclusive,
    });
    active(true);
    await line.waitFor();
    active(false);
    await line.waitFor({ state: 'detached' });
    await page.context().close();
  });

  test('a refused store puts the working record back; zoom asks before turning on', async () => {
    const { page, sent } = await open({
      answer: (command) => (command === 'set_dark_boost' ? { error: "Couldn't save the settings." } : undefined),
    });
    await page.locator('.seg button', { hasText: 'Glacier' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(["Couldn't save the settings."]);
    expect(await page.locator('.seg button.on', { hasText: 'Clear' }).count()).toBe(1);

    const zoom = page.locator('.panel', { has: page.locator('h3', { hasText: 'Zoom' }) });
    expect(await zoom.locator('.fader-val').textContent()).toBe('2.0x');
    await zoom.getByRole('switch', { name: 'Zoom', exact: true }).click();
    await dialog(page).getByText('Turn on Zoom?').waitFor();
    await dialog(page).getByRole('button', { name: 'Turn on' }).click();
    await expect.poll(() => zoom.locator('.panel-head .small').textContent()).toBe('Hold Middle mouse');
    expect((await zooms(sent)).map((z) => z.enabled)).toEqual([true]);
    await zoom.getByRole('switch', { name: 'Zoom', exact: true }).click();
    await expect.poll(() => zoom.locator('.panel-head .small').textContent()).toBe('Off');
    expect((await zooms(sent)).map((z) => z.enabled)).toEqual([true, false]);
    await page.context().close();
  });
});
