// The Resolution and Monitor pages on the real program, through its page host, on a
// simulated machine whose displays have modes and HDR: what the pages change must show on
// the simulated screen, and the core's own 15-second trial must end the page's countdown.
import { describe, expect, test } from 'vitest';
import { outputDir } from '../browser/browser';
import { shots, toastTexts } from '../browser/pages';
import { pagesOnProgram } from './pagesOnProgram';
import { programWithThisPage, type SimDisplay } from './realProgram';

const PANEL = '\\\\.\\DISPLAY1';
const mode = (width: number, height: number, hz: number) => ({ width, height, hz });

const core = await programWithThisPage({
  world: {
    displays: [
      {
        device: PANEL,
        primary: true,
        modes: [
          mode(2560, 1440, 165), mode(2560, 1440, 144), mode(2560, 1440, 60),
          mode(1920, 1080, 144), mode(1920, 1080, 60),
          mode(1680, 1050, 60), mode(1280, 1024, 60), mode(1280, 960, 60),
        ],
        mode: mode(2560, 1440, 165),
        monitors: [{ name: 'Gaming Monitor 27', hdr: { supported: true } }],
      },
      {
        device: '\\\\.\\DISPLAY2',
        modes: [mode(1920, 1080, 60)],
        monitors: [{ name: 'Office Monitor 24', hdr: { supported: false } }],
      },
    ],
  },
});

const open = pagesOnProgram(core);

/** The panel as the simulated screen shows it, once `holds` is true of it. */
async function panelWhen(what: string, holds: (d: SimDisplay) => boolean): Promise<SimDisplay> {
  const screen = await core.screen_when(what, (s) => holds(s.displays[0]));
  const { device, mode: m, stretch, hdr, stored } = screen.displays[0];
  return { device, mode: m, stretch, hdr, stored };
}
const on = (m: ReturnType<typeof mode>, stretch: boolean, stored: boolean): SimDisplay =>
  ({ device: PANEL, mode: { ...m, bits: 32 }, stretch, hdr: false, stored });
const is = (want: SimDisplay) => (d: SimDisplay) =>
  d.mode.width === want.mode.width && d.mode.height === want.mode.height && d.mode.hz === want.mode.hz
  && d.stretch === want.stretch && d.stored === want.stored;

describe('on the real program', () => {
  test('Resolution: kept, reverted, and left alone until the core puts the mode back by itself', async () => {
    const page = await open('Resolution', '.res-btn');
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'resolution-on-core');
    const dialog = page.getByRole('dialog');
    const countdown = async () => Number((await dialog.locator('.sub').textContent())?.match(/\d+/)?.[0]);
    const apply = page.getByRole('button', { name: 'Apply', exact: true }).first();
    // Confirms the change asked for; the trial dialog is then open.
    const change = async (body: string) => {
      expect(await dialog.textContent()).toContain(body);
      await dialog.getByRole('button', { name: 'Change' }).click();
      await dialog.getByText('Keep these display settings?').waitFor();
    };

    // Tried: on the screen at once but not stored, and the countdown runs.
    const full = on(mode(1920, 1080, 144), false, true);
    await page.locator('.res-btn', { hasText: '1920 × 1080' }).click();
    expect(await page.locator('.res-grid.rates .res-btn.on').textContent()).toBe('144 Hz');
    await apply.click();
    await change('Gaming Monitor 27 switches to 1920 × 1080 at 144 Hz. The screen may go black for a moment.');
    expect(await panelWhen('the first trial', is({ ...full, stored: false }))).toEqual({ ...full, stored: false });
    await expect.poll(countdown, { timeout: 10_000 }).toBeLessThan(15);
    await page.screenshot({ path: `${outputDir()}/resolution-trial-on-core.png` });
    await dialog.getByRole('button', { name: 'Keep' }).click();
    await expect.poll(() => toastTexts(page)).toContain('Display settings kept.');
    expect(await panelWhen('the kept mode', is(full))).toEqual(full);
    await expect.poll(() => page.locator('.res-big').textContent()).toBe('1920 × 1080');

    // Tried stretched, then reverted: the kept mode is back.
    await page.locator('.res-btn', { hasText: '1280 × 960' }).click();
    await page.getByRole('button', { name: 'Stretch' }).click();
    await apply.click();
    await change('Gaming Monitor 27 switches to 1280 × 960 at 60 Hz, stretched.');
    await panelWhen('the stretched trial', is(on(mode(1280, 960, 60), true, false)));
    await dialog.getByRole('button', { name: 'Revert' }).click();
    await expect.poll(() => toastTexts(page)).toContain('Display settings put back.');
    expect(await panelWhen('the kept mode back', is(full))).toEqual(full);
    expect(await dialog.count()).toBe(0);

    // Left alone: the core's own timer undoes it and its event ends the countdown.
    await page.locator('.preset', { has: page.locator('b', { hasText: /^Native$/ }) }).getByRole('button', { name: 'Use' }).click();
    const asked = Date.now();
    await change('Gaming Monitor 27 switches to 2560 × 1440 at 165 Hz.');
    await panelWhen('the native trial', is(on(mode(2560, 1440, 165), false, false)));
    await dialog.waitFor({ state: 'hidden', timeout: 40_000 });
    expect(Date.now() - asked).toBeGreaterThanOrEqual(14_000);
    expect(await toastTexts(page)).toContain('No answer, so the display went back to how it was.');
    expect(await panelWhen('the kept mode after the timeout', is(full))).toEqual(full);
    await expect.poll(() => page.locator('.res-big').textContent()).toBe('1920 × 1080');
    await page.context().close();
  }, 90_000);

  test('Monitor: HDR switched on and off after the confirmation, the switch following the list', async () => {
    const page = await open('Monitor', '.mon-facts');
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'monitor-on-core');
    const hdr = page.getByRole('switch', { name: 'HDR' }).first();
    expect(await page.getByRole('switch', { name: 'HDR' }).nth(1).isDisabled()).toBe(true);

    for (const [want, title, confirm, note, desc] of [
      [true, 'Turn HDR on?', 'Turn on', 'HDR on.', 'On. Colors already look stronger in HDR, so try a lower saturation.'],
      [false, 'Turn HDR off?', 'Turn off', 'HDR off.', 'Off.'],
    ] as const) {
      await hdr.click();
      await page.getByRole('dialog').getByText(title).waitFor();
      await page.getByRole('dialog').getByRole('button', { name: confirm }).click();
      await expect.poll(() => toastTexts(page)).toContain(note);
      expect((await panelWhen(`HDR ${want ? 'on' : 'off'}`, (d) => d.hdr === want)).hdr).toBe(want);
      await expect.poll(() => hdr.getAttribute('aria-checked')).toBe(String(want));
      expect(await page.getByText(desc, { exact: true }).count()).toBe(1);
      if (want) await page.screenshot({ path: `${outputDir()}/monitor-hdr-on-core.png` });
    }
    const [panel] = await core.call('display_list') as { hdr: unknown }[];
    expect(panel.hdr).toEqual({ supported: true, enabled: false });
    await page.context().close();
  });
});
