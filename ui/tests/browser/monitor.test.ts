// The Monitor page in Chromium, behind a fake shell whose core is the sample backend.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { outputDir } from './browser';
import { shots, toastTexts } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Monitor', '.mon-facts');
const hdrSwitch = (page: Page) => page.getByRole('switch', { name: 'HDR' });
const hdrCalls = async (sent: () => Promise<Sent[]>) =>
  (await sent()).filter((s) => s.command === 'display_set_hdr' || s.command === 'display_list').map((s) => [s.command, s.at]);

describe('Monitor', () => {
  test('HDR: the switch asks first, keeps its place until the list fetched 800 ms after the switch', async () => {
    const { page, sent } = await open();
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'monitor');
    const [main, office] = [hdrSwitch(page).first(), hdrSwitch(page).nth(1)];
    expect(await office.isDisabled()).toBe(true);
    expect(await page.getByText("This display doesn't support HDR.").count()).toBe(1);

    await main.click();
    await page.getByRole('dialog').getByText('Turn HDR on?').waitFor();
    await page.getByRole('dialog').getByRole('button', { name: 'Cancel' }).click();
    expect(await main.getAttribute('aria-checked')).toBe('false');

    await main.click();
    await page.getByRole('dialog').getByRole('button', { name: 'Turn on' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['HDR on.']);
    expect(await main.getAttribute('aria-checked')).toBe('false');
    await expect.poll(() => main.getAttribute('aria-checked')).toBe('true');
    expect(await page.getByText('On. Colors already look stronger in HDR, so try a lower saturation.').count()).toBe(1);
    const calls = await hdrCalls(sent);
    const set = calls.findIndex(([c]) => c === 'display_set_hdr');
    expect(calls.slice(set).map(([c]) => c)).toEqual(['display_set_hdr', 'display_list']);
    expect((calls[set + 1][1] as number) - (calls[set][1] as number)).toBeGreaterThanOrEqual(800);
    expect((await sent()).find((s) => s.command === 'display_set_hdr')!.args).toEqual({ device: '\\\\.\\DISPLAY1', on: true });
    await page.screenshot({ path: `${outputDir()}/monitor-hdr-on.png` });
    await page.context().close();
  });

  test('a refused HDR switch shows the sentence and fetches no list', async () => {
    const sentence = "Windows couldn't switch HDR on this display (error 31).";
    const { page, sent } = await open({ answer: (c) => (c === 'display_set_hdr' ? { error: sentence } : undefined) });
    await hdrSwitch(page).first().click();
    await page.getByRole('dialog').getByRole('button', { name: 'Turn on' }).click();
    await expect.poll(() => toastTexts(page)).toEqual([sentence]);
    await page.waitForTimeout(1000);
    expect((await hdrCalls(sent)).map(([c]) => c)).toEqual(['display_list', 'display_set_hdr']);
    expect(await hdrSwitch(page).first().getAttribute('aria-checked')).toBe('false');
    await page.context().close();
  });
});
