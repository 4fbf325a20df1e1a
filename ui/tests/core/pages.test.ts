// The Ask, Library, Customize, Games and Boost & Zoom pages on the real program, through its
// page host, on a simulated machine of the test's own: each change must reach config.json.
import { readFileSync } from 'node:fs';
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { outputDir } from '../browser/browser';
import { goTo } from '../browser/pages';
import { pagesOnProgram } from './pagesOnProgram';
import { programWithThisPage } from './realProgram';

const core = await programWithThisPage();
const open = pagesOnProgram(core);

describe('on the real program', () => {
  const stored = () => JSON.parse(readFileSync(core.config_file, 'utf8'));
  const row = (page: Page, title: string) => page.locator('.srow', { has: page.locator('.t', { hasText: title }) });

  test('Ask: a request goes on the screen with the switch on, not with it off, and undo takes it back', async () => {
    const onScreen = async () => ((await core.call('state_get')) as { active: { look: Record<string, unknown> } }).active.look;
    const say = async (page: Page, text: string) => {
      const before = await page.locator('.ask-msg.brivel').count();
      await page.getByLabel('Your message').fill(text);
      await page.getByLabel('Your message').press('Enter');
      await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(before + 1);
      return page.locator('.ask-msg.brivel').last();
    };
    const page = await open('Ask', '.ask-log');
    const darker = await say(page, 'make it darker');
    expect(await darker.locator('.ask-text').textContent()).toBe('Made it darker.');
    expect(await darker.locator('.ask-status').textContent()).toBe('On your screen now.');
    await expect.poll(() => stored().defaultLook).toMatchObject({ gamma: 83, brightness: -8, shadows: -5 });
    expect(await onScreen()).toMatchObject({ gamma: 83, brightness: -8, shadows: -5 });
    await page.screenshot({ path: `${outputDir()}/ask-on-core.png` });

    await page.getByRole('switch', { name: 'Change my screen right away' }).click();
    const warmer = await say(page, 'warmer');
    expect(await warmer.locator('.ask-status').textContent()).toBe('Preview only. Press Apply to use it.');
    expect(stored().defaultLook.temperature).toBe(0);

    await say(page, 'undo');
    const back = await say(page, 'undo');
    expect(await back.locator('.ask-text').textContent()).toBe('Okay, I put it back to how it was before that change.');
    await expect.poll(() => stored().defaultLook).toMatchObject({ gamma: 100, brightness: 0, shadows: 0 });
    expect(await onScreen()).toMatchObject({ gamma: 100, brightness: 0, shadows: 0 });
    await page.context().close();
  });

  test('Customize: a key and an accent are stored', async () => {
    const page = await open('Customize', '.keycap');
    await row(page, 'Compare').getByRole('button', { name: 'Set' }).click();
    await page.keyboard.press('F8');
    await expect.poll(() => stored().hotkeys).toEqual({ pause: 0, compare: 119, hide: 36 });
    await page.getByRole('button', { name: 'Aurora' }).click();
    await expect.poll(() => stored().ui.accent).toBe('aurora');
    expect(await page.evaluate(() => document.documentElement.getAttribute('data-accent'))).toBe('aurora');
    await page.screenshot({ path: `${outputDir()}/customize-on-core.png` });
    await page.context().close();
  });

  test('Games: a typed known game is added with its look, then removed', async () => {
    const page = await open('Games', '.empty-box');
    await page.getByRole('button', { name: 'Add game' }).click();
    await page.getByPlaceholder('e.g. cs2.exe').fill('grimholtclient');
    await page.getByRole('button', { name: 'Add and tune' }).click();
    await page.locator('.hero').waitFor();
    await expect.poll(() => stored().games).toEqual([{
      exe: 'grimholtclient.exe',
      name: 'grimholtclient',
      look: expect.objectContaining({ saturation: 215, vibrance: 80, temperature: -10, shadows: 18 }),
    }]);
    await goTo(page, 'Games', '.game-item');
    await page.screenshot({ path: `${outputDir()}/games-on-core.png` });
    await page.getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Remove' }).click();
    await expect.poll(() => stored().games).toEqual([]);
    await page.context().close();
  });

  test('Library: a ready-made look becomes the everywhere look; a code the core made is imported', async () => {
    const page = await open('Library', '.lib-card');
    await page.locator('.lib-card', { has: page.locator('h3', { hasText: 'Eclipse' }) }).getByRole('button', { name: 'Apply' }).click();
    await expect.poll(() => stored().defaultLook).toMatchObject({ saturation: 85, contrast: 115, blacks: 10, vibrance: null });

    const code = await core.call('share_encode', { name: 'From a friend', look: { saturation: 160, gamma: 120 } }) as string;
    await page.getByRole('button', { name: 'Import a code' }).click();
    await page.getByRole('textbox', { name: 'Look code' }).fill(code);
    await page.getByRole('button', { name: 'Import', exact: true }).click();
    await page.locator('.lib-card', { has: page.locator('h3', { hasText: 'From a friend' }) }).waitFor();
    expect(stored().saved).toEqual([{ name: 'From a friend', look: expect.objectContaining({ saturation: 160, gamma: 120 }) }]);
    await page.screenshot({ path: `${outputDir()}/library-on-core.png` });
    await page.context().close();
  });

  test('Boost & Zoom: turned on after the confirmation, a new setup and the zoom level are stored', async () => {
    const page = await open('Boost & Zoom', '.boost-stage canvas');
    await page.getByRole('switch', { name: 'Dira Zured' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Turn on' }).click();
    await expect.poll(() => stored().darkBoost.enabled).toBe(true);
    await page.getByRole('button', { name: 'Save new' }).click();
    await expect.poll(() => stored().darkBoost.setups.map((s: { name: string }) => s.name)).toEqual(['Setup 1', 'Setup 2']);
    expect(stored().darkBoost.current).toBe(1);
    const level = page.getByRole('slider', { name: 'Zoom' });
    await level.focus();
    await level.press('ArrowRight');
    await expect.poll(() => stored().zoom.level).toBe(210);
    await page.screenshot({ path: `${outputDir()}/boost-on-core.png` });
    await page.context().close();
  });
});
