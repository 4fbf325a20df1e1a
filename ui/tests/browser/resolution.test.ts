// The Resolution page in Chromium, behind a fake shell whose core is the sample backend.
// The page's clock is Playwright's, so the trial's countdown runs only when the test says.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { outputDir } from './browser';
import { MIN_WINDOW, shots, toastTexts, WINDOW } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Resolution', '.res-btn');
const withClock = (page: Page) => page.clock.install();
const dialog = (page: Page) => page.getByRole('dialog');
const commands = async (sent: () => Promise<Sent[]>, name: string) =>
  (await sent()).filter((s) => s.command === name).map((s) => s.args);

/** Stops the page's clock, then picks 1280 × 960 and starts its trial through the confirmation. */
async function startTrial(page: Page) {
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  await page.locator('.res-btn', { hasText: '1280 × 960' }).click();
  await page.getByRole('button', { name: 'Stretch' }).click();
  await page.getByRole('button', { name: 'Apply', exact: true }).first().click();
  expect(await dialog(page).textContent()).toContain(
    'Moonview 24G switches to 1280 × 960 at 240 Hz, stretched. The screen may go black for a moment. You get 15 seconds to keep it.',
  );
  await dialog(page).getByRole('button', { name: 'Change' }).click();
  await dialog(page).getByText('Keep these display settings?').waitFor();
}

describe('Resolution', () => {
  test('the measures of the current mode, its aspect box and the mode buttons, at both window sizes', async () => {
    const { page } = await open();
    // Another size chosen, so the current one shows only its outline.
    await page.locator('.res-btn', { hasText: '1600 × 900' }).click();
    for (const size of [WINDOW, MIN_WINDOW]) {
      await page.setViewportSize(size);
      await page.waitForTimeout(300); // past the buttons' colour transitions
      const measures = await page.evaluate(() => {
        const css = (selector: string, pseudo?: string) => getComputedStyle(document.querySelector(selector)!, pseudo);
        const box = document.querySelector('.res-aspect-box')!.getBoundingClientRect();
        const inner = css('.res-aspect-box', '::before');
        const buttons = Array.from(document.querySelectorAll('.res-btn')).map((b) => [b.getBoundingClientRect().height, getComputedStyle(b).borderRadius]);
        return {
          big: css('.res-big').fontSize,
          box: [box.width, box.height],
          inner: [inner.borderTopStyle, inner.borderTopColor],
          buttons: [...new Set(buttons.map(([h, r]) => `${h} ${r}`))],
          current: css('.res-btn.now').borderTopColor,
          chosen: css('.res-grid.sizes .res-btn.on').fontWeight,
        };
      });
      expect(measures, `${size.width}x${size.height}`).toEqual({
        big: '40px',
        box: [150, 84],
        inner: ['dashed', 'rgb(185, 166, 255)'],
        buttons: ['32 6px'],
        current: 'rgba(185, 166, 255, 0.5)',
        chosen: '650',
      });
    }
    await page.context().close();
  });

  test('the picker on the sample display, and a refused display_try shows the core\'s sentence', async () => {
    const { page, sent } = await open({
      answer: (c) => (c === 'display_try' ? { error: 'The display driver refused that mode.' } : undefined),
    });
    expect(await page.locator('.res-grid.sizes .res-btn').count()).toBe(14);
    expect(await page.locator('.res-btn.on').allTextContents()).toEqual(['1920 × 1080', '240 Hz']);
    expect(await page.getByRole('button', { name: 'Apply', exact: true }).first().isDisabled()).toBe(true);
    expect(await page.getByText('Fill the screen').count()).toBe(0);
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'resolution');

    await page.locator('.res-btn', { hasText: '1680 × 1050' }).click();
    expect(await page.locator('.res-grid.rates .res-btn.on').textContent()).toBe('240 Hz');
    await page.locator('.res-btn', { hasText: '1440 × 900' }).click();
    expect(await page.locator('.res-grid.rates .res-btn.on').textContent()).toBe('144 Hz');
    await page.getByRole('button', { name: 'Apply', exact: true }).first().click();
    await dialog(page).getByRole('button', { name: 'Change' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['The display driver refused that mode.']);
    expect(await dialog(page).count()).toBe(0);
    expect(await commands(sent, 'display_try')).toEqual([
      { device: '\\\\.\\DISPLAY1', setting: { mode: { width: 1440, height: 900, hz: 144 }, stretch: false } },
    ]);
    expect(await page.locator('.res-btn.on').first().textContent()).toBe('1440 × 90016:10');
    await page.context().close();
  });

  test.each([
    ['the window\'s usual size', WINDOW],
    ['the window\'s minimum size', MIN_WINDOW],
  ])('at %s every size button holds its whole label, aspect tag included', async (_, size) => {
    const { page } = await open();
    await page.setViewportSize(size);
    // Where the button's text reaches past its inner edges, in pixels, for each button that it does.
    const spills = await page.locator('.res-grid.sizes .res-btn').evaluateAll((buttons) =>
      buttons.flatMap((b) => {
        const inner = b.getBoundingClientRect();
        const text = document.createRange();
        text.selectNodeContents(b);
        const t = text.getBoundingClientRect();
        const out = Math.max(inner.left + 1 - t.left, t.right - (inner.right - 1), inner.top + 1 - t.top, t.bottom - (inner.bottom - 1));
        return out > 0.5 ? [`${b.textContent}: ${out.toFixed(1)}`] : [];
      }));
    expect(spills).toEqual([]);
    expect(await page.locator('.res-btn', { hasText: '1600 × 1024' }).textContent()).toBe('1600 × 102425:16');
    await page.context().close();
  });

  test('the countdown drops each second; Keep stores the change and the list reloads on it', async () => {
    const { page, sent } = await open({}, withClock);
    await startTrial(page);
    await shots(page, outputDir(), 'resolution-trial');
    const sub = dialog(page).locator('.sub');
    expect(await sub.textContent()).toBe('Going back in 15 s');
    await page.clock.runFor(3000);
    expect(await sub.textContent()).toBe('Going back in 12 s');
    expect(await dialog(page).locator('.trial-fill').evaluate((el) => (el as HTMLElement).style.width)).toBe('80%');
    await page.keyboard.press('Escape');
    expect(await dialog(page).count()).toBe(1);
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Keep');
    await page.keyboard.press('Enter');
    await expect.poll(() => toastTexts(page)).toEqual(['Display settings kept.']);
    expect(await dialog(page).count()).toBe(0);
    expect(await commands(sent, 'display_keep')).toEqual([{ token: 2 }]);
    expect(await page.locator('.res-big').textContent()).toBe('1280 × 960');
    expect(await page.locator('.live .what').textContent()).toBe('\u00b7 1280 × 960, 240 Hz');
    expect((await commands(sent, 'display_list')).length).toBeGreaterThanOrEqual(3);
    await page.context().close();
  });

  test('Revert puts the display back, whatever the core answers', async () => {
    const { page, sent } = await open({ answer: (c) => (c === 'display_revert' ? { ok: 'timedOut' } : undefined) }, withClock);
    await startTrial(page);
    await dialog(page).getByRole('button', { name: 'Revert' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['Display settings put back.']);
    expect(await commands(sent, 'display_revert')).toEqual([{ token: 2 }]);
    expect(await dialog(page).count()).toBe(0);
    await page.context().close();
  });

  test('with no answer the countdown stays at 0 until "display-reverted" closes it', async () => {
    const { page, served } = await open({}, withClock);
    await startTrial(page);
    await page.clock.runFor(20_000);
    expect(await dialog(page).locator('.sub').textContent()).toBe('Going back in 0 s');
    expect(await dialog(page).locator('.trial-fill').evaluate((el) => (el as HTMLElement).style.width)).toBe('0%');
    served.emit('display-reverted', { token: 2 });
    await expect.poll(() => toastTexts(page)).toEqual(['No answer, so the display went back to how it was.']);
    expect(await dialog(page).count()).toBe(0);
    await page.context().close();
  });

  test('Custom: only digits are taken, and a size the display lacks gets the notice', async () => {
    const { page } = await open();
    await page.getByRole('textbox', { name: 'Width' }).pressSequentially('1a00x0');
    await page.getByRole('textbox', { name: 'Height' }).fill('700');
    await page.getByRole('textbox', { name: 'Rate' }).fill('60');
    expect(await page.getByRole('textbox', { name: 'Width' }).inputValue()).toBe('1000');
    await page.locator('.res-custom').getByRole('button', { name: 'Apply' }).click();
    await expect.poll(() => toastTexts(page)).toEqual([
      "1000 × 700 at 60 Hz isn't a mode this display reports. Make custom modes in your GPU's control panel first.",
    ]);
    await page.locator('.preset', { hasText: 'Low 4:3' }).getByRole('button', { name: 'Use' }).click();
    expect(await dialog(page).textContent()).toContain('switches to 1280 × 960 at 240 Hz, stretched.');
    await page.context().close();
  });
});
