// The More page in Chromium, behind a fake shell whose core is the sample backend.
import { describe, expect, test } from 'vitest';
import { outputDir } from './browser';
import { shots } from './pages';
import { pagesOnSampleShell } from './sampleShell';

const open = pagesOnSampleShell('More', '.faq');

describe('More', () => {
  test('the autostart switch waits for the core, then follows its replies', async () => {
    const { page, sent } = await open({ slow: (c) => (c === 'autostart_get' ? 400 : 0) });
    const toggle = page.getByRole('switch', { name: 'Start with Windows' });
    expect(await toggle.isDisabled()).toBe(true);
    await expect.poll(() => toggle.isDisabled()).toBe(false);
    expect(await toggle.getAttribute('aria-checked')).toBe('false');
    await toggle.click();
    await expect.poll(() => toggle.getAttribute('aria-checked')).toBe('true');
    await toggle.click();
    await expect.poll(() => toggle.getAttribute('aria-checked')).toBe('false');
    expect((await sent()).filter((s) => s.command.startsWith('autostart')).map((s) => [s.command, s.args]))
      .toEqual([['autostart_get', {}], ['autostart_set', { on: true }], ['autostart_set', { on: false }]]);
    await page.context().close();
  });

  test('questions open each on its own; Quit asks, and only confirming sends app_quit', async () => {
    const { page, sent } = await open();
    await page.getByText('Does it work on AMD or Intel?').click();
    await page.getByText('Is it safe with anti-cheat?').click();
    expect(await page.locator('details.faq').evaluateAll((ds) => ds.map((d) => (d as HTMLDetailsElement).open)))
      .toEqual([false, true, false, true, false, false]);
    expect(await page.locator('.faq summary').evaluateAll((qs) => [...new Set(qs.map((q) => {
      const { fontSize, fontWeight } = getComputedStyle(q);
      return `${fontSize} ${fontWeight}`;
    }))])).toEqual(['13.5px 600']);
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'more');

    await page.getByRole('button', { name: 'Quit' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByText('Quit Brivel Hueloft?').waitFor();
    await page.keyboard.press('Escape');
    expect(await dialog.count()).toBe(0);
    await page.getByRole('button', { name: 'Quit' }).click();
    await page.screenshot({ path: `${outputDir()}/more-quit.png` });
    await dialog.getByRole('button', { name: 'Quit' }).click();
    await expect.poll(async () => (await sent()).map((s) => s.command)).toContain('app_quit');
    expect(await dialog.count()).toBe(0);
    await page.context().close();
  });
});
