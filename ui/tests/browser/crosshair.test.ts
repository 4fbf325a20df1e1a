// The Crosshair page in Chromium, behind a fake shell whose core is the sample backend.
import { describe, expect, test } from 'vitest';
import { CROSSHAIR_DEFAULTS } from '../../src/data/crosshairs';
import { encodeCrosshairCode } from '../../src/lib/crosshairCode';
import type { Crosshair } from '../../src/types/config';
import { outputDir } from './browser';
import { shots, toastTexts } from './pages';
import { pagesOnSampleShell } from './sampleShell';
import type { Sent } from './watch';

const open = pagesOnSampleShell('Crosshair', '.xh-stage canvas');
const stores = async (sent: () => Promise<Sent[]>) =>
  (await sent()).filter((s) => s.command === 'set_crosshair').map((s) => (s.args as { crosshair: Crosshair }).crosshair);

describe('Crosshair', () => {
  test('the preview sits in the middle and moves by a quarter of the offset; each key release stores the whole record', async () => {
    const { page, sent } = await open();
    await shots(page, outputDir(), 'crosshair');
    const mark = page.locator('.xh-stage-mark svg');
    const stage = (await page.locator('.xh-stage').boundingBox())!;
    const box = (await mark.boundingBox())!;
    // The 270 box sits in the middle of the stage.
    expect(Math.round(box.x + box.width / 2)).toBe(Math.round(stage.x + stage.width / 2));

    const x = page.getByRole('slider', { name: 'Move left / right' });
    await x.focus();
    for (let i = 0; i < 8; i++) await x.press('ArrowRight');
    // Each key release stores; the last store holds the whole record with the offset.
    await expect.poll(async () => (await stores(sent)).at(-1)?.offsetX).toBe(8);
    expect((await stores(sent)).at(-1)).toEqual({ ...CROSSHAIR_DEFAULTS, offsetX: 8 });
    expect(await page.locator('.xh-stage-mark rect').first().getAttribute('x')).toBe(String(135 + 2 - 1));
    expect(await x.locator('xpath=..').locator('.fader-val').textContent()).toBe('+8px');
    await page.context().close();
  });

  test('a friend\'s code is imported and stored, and the ready-made buttons draw their look', async () => {
    const { page, sent } = await open();
    const code = encodeCrosshairCode({ ...CROSSHAIR_DEFAULTS, style: 'circle', color: '#ffd166', size: 14, dot: true });
    await page.getByPlaceholder('Paste a BRIVEL-AIM- code').fill(`  ${code.toLowerCase().slice(0, 11)}${code.slice(11)}  `);
    await page.getByRole('button', { name: 'Use' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['Crosshair imported.']);
    expect(await stores(sent)).toEqual([{ ...CROSSHAIR_DEFAULTS, style: 'circle', color: '#ffd166', size: 14, dot: true }]);
    expect(await page.getByRole('slider', { name: 'Size' }).inputValue()).toBe('14');
    await page.waitForTimeout(300);
    await shots(page, outputDir(), 'crosshair-imported');
    // Eight ready-made buttons, each a 56 px picture with its own shape.
    const thumbs = page.locator('.xh-ready-item svg');
    expect(await thumbs.count()).toBe(8);
    expect(await page.locator('.xh-ready-item', { hasText: 'Halo' }).locator('circle').count()).toBe(3);
    await page.locator('.xh-ready-item', { hasText: 'Needle' }).click();
    await expect.poll(async () => (await stores(sent)).at(-1)?.style).toBe('dot');
    expect(await page.getByRole('slider', { name: 'Gap' }).count()).toBe(0);
    await page.context().close();
  });

  test('the overlay window draws the crosshair the page stored', async () => {
    const { page, served, sent } = await open();
    await page.locator('.xh-ready-item', { hasText: 'Lantern' }).click();
    await expect.poll(async () => (await stores(sent)).length).toBe(1);
    const overlay = await page.context().newPage();
    await overlay.goto(`${served.url}?overlay=crosshair`);
    await overlay.locator('.overlay-root svg circle').waitFor();
    await overlay.screenshot({ path: `${outputDir()}/crosshair-overlay.png`, clip: { x: 500, y: 290, width: 240, height: 240 } });
    expect(await overlay.locator('.overlay-root rect').count()).toBe(4);
    await overlay.close();
    await page.context().close();
  });
});
