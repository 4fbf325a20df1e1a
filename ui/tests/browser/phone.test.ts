// The Phone page in Chromium, behind a fake shell whose core is the sample backend.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { SAMPLE_PHONE_URL, sampleQrSvg } from '../../src/sample/sampleState';
import { outputDir } from './browser';
import { MIN_WINDOW, shots, toastTexts, WINDOW } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Phone', '.phone-list');
const phoneCalls = async (sent: () => Promise<Sent[]>) =>
  (await sent()).map((s) => s.command).filter((c) => c.startsWith('phone_'));
const toggle = (page: Page) => page.getByRole('switch', { name: 'Phone control' });

describe('Phone', () => {
  test('the link field shows the whole link at both window sizes', async () => {
    // The longest address a home network gives: four three-digit parts.
    const url = 'http://192.168.178.100:47829/?t=5f3c9a1e7b2d4c86a0e1f9b3d7c5a28e';
    const { page } = await open({
      answer: (c) => (c === 'phone_start' ? { ok: { on: true, url, qr: sampleQrSvg(), error: null } } : undefined),
    });
    await page.getByRole('button', { name: 'Turn on' }).click();
    const field = page.getByRole('textbox', { name: 'Phone link' });
    await field.waitFor();
    for (const size of [WINDOW, MIN_WINDOW]) {
      await page.setViewportSize(size);
      const shown = await field.evaluate((f: HTMLInputElement | HTMLTextAreaElement) => {
        const [box, panel] = [f.getBoundingClientRect(), f.closest('.panel')!.getBoundingClientRect()];
        const whole = f.scrollWidth <= f.clientWidth && f.scrollHeight <= f.clientHeight && box.right <= panel.right;
        return whole ? f.value : `cut: ${f.value}`;
      });
      expect(shown, `${size.width}x${size.height}`).toBe(url);
    }
    await page.context().close();
  });

  test('on and off: a start under way blocks a second one; the pairing view shows the core\'s image and link', async () => {
    const { page, sent } = await open({ slow: (c) => (c === 'phone_start' ? 2000 : 0) });
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'phone-off');
    await page.getByRole('button', { name: 'Turn on' }).click();
    expect(await page.getByRole('button', { name: 'Turn on' }).isDisabled()).toBe(true);
    expect(await toggle(page).isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Turn on' }).click({ force: true });
    await page.locator('img.phone-qr').waitFor();
    expect(await phoneCalls(sent)).toEqual(['phone_get', 'phone_start']);
    expect(await page.getByRole('textbox', { name: 'Phone link' }).inputValue()).toBe(SAMPLE_PHONE_URL);
    const src = await page.locator('img.phone-qr').getAttribute('src');
    expect(src).toBe(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(sampleQrSvg())}`);
    expect(src).not.toMatch(/[<>"#]/);
    expect(await page.locator('img.phone-qr').evaluate((img) => (img as HTMLImageElement).naturalWidth)).toBe(200);
    expect(await page.locator('.phead-actions .small').textContent()).toBe('On');
    await shots(page, outputDir(), 'phone-on');

    await toggle(page).click();
    await page.getByRole('heading', { name: 'Phone control is off' }).waitFor();
    expect(await phoneCalls(sent)).toEqual(['phone_get', 'phone_start', 'phone_stop']);
    await page.context().close();
  });

  test('a start that fails shows the core\'s sentence and stays off; a reply without a QR code shows the link alone', async () => {
    let reply = { on: false, url: null, qr: null, error: "This PC isn't on a network right now." } as object;
    const { page } = await open({ answer: (c) => (c === 'phone_start' ? { ok: reply } : undefined) });
    await toggle(page).click();
    await expect.poll(() => toastTexts(page)).toEqual(["This PC isn't on a network right now."]);
    expect(await page.getByRole('heading', { name: 'Phone control is off' }).count()).toBe(1);
    reply = { on: true, url: SAMPLE_PHONE_URL, qr: null, error: null };
    await toggle(page).click();
    await page.getByRole('textbox', { name: 'Phone link' }).waitFor();
    expect(await page.locator('.phone-pair img').count()).toBe(0);
    await page.context().close();
  });
});
