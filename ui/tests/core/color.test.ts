// The Color page on the real program, through its page host, on a simulated machine of
// the test's own. It needs the program built with this very page embedded (make linux
// after the page's build).
import { readFileSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, outputDir } from '../browser/browser';
import { KEY } from '../browser/fakeCore';
import { buildHost } from '../browser/host/buildHost';
import { WINDOW } from '../browser/pages';
import { servePage, type ServedPage } from '../browser/server';
import { dragSlider, watchCommands, type Sent } from '../browser/watch';
import { programWithThisPage } from './realProgram';

const core = await programWithThisPage();

let browser: Browser;
let host: ServedPage;

describe('on the real program', () => {

  beforeAll(async () => {
    let hostDir: string;
    [browser, hostDir] = await Promise.all([launchBrowser(), buildHost()]);
    // The host page's bridge hands every command on to the program, as the page host would.
    host = await servePage(hostDir, {
      key: KEY,
      label: 'main',
      async answer(command, args) {
        const { status, value } = await core.invoke(command, args as object);
        return status === 200 ? { ok: value } : { error: String(value) };
      },
    });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.close();
    await core.dispose();
  });

  async function open(): Promise<{ page: Page; sent: () => Promise<Sent[]> }> {
    const context = await browser.newContext({ viewport: WINDOW });
    const page = await context.newPage();
    const sent = await watchCommands(page);
    await page.goto(`${core.origin}/`);
    await page.locator('.hero').waitFor();
    return { page, sent };
  }
  const stored = () => JSON.parse(readFileSync(core.config_file, 'utf8'));
  const only = (list: Sent[], command: string) => list.filter((s) => s.command === command);

  test('a drag previews at most once per 50 ms and stores once, on release', async () => {
    const { page, sent } = await open();
    await page.screenshot({ path: `${outputDir()}/color-on-core.png` });
    await dragSlider(page, '.hero input[aria-label="Saturation"]', 0.3, 0.7);
    await expect.poll(async () => only(await sent(), 'set_default_look').length).toBe(1);
    const saturation = (s: Sent) => (s.args as { look: { saturation: number } }).look.saturation;
    const last = saturation(only(await sent(), 'set_default_look')[0]);
    // The drag's last value goes out as a preview a moment after it came, which on a busy
    // machine can be after the release has stored it.
    await expect.poll(async () => saturation(only(await sent(), 'preview_look').at(-1)!)).toBe(last);
    const previews = only(await sent(), 'preview_look');
    expect(previews.length).toBeGreaterThan(3);
    const gaps = previews.slice(1).map((p, i) => p.at - previews[i].at);
    // Measured where each request leaves, a little after the page decided to send it, so a
    // busy machine can bring two sends a millisecond or so closer; unthrottled sends come
    // one per input event, far closer than this.
    expect(Math.min(...gaps)).toBeGreaterThanOrEqual(45);
    await expect.poll(() => stored().defaultLook.saturation).toBe(last);
    await expect.poll(async () => {
      const { active } = await core.call('state_get') as { active: { source: { kind: string }; look: { saturation: number } } };
      return [active.source.kind, active.look.saturation];
    }).toEqual(['editing', last]);

    await page.locator('.rail-item', { hasText: 'Library' }).click();
    await expect.poll(async () => ((await core.call('state_get')) as { active: { source: { kind: string } } }).active.source.kind)
      .toBe('default');
    await page.context().close();
  });

  test('compare shows normal colours while held', async () => {
    const { page } = await open();
    const kind = async () => ((await core.call('state_get')) as { active: { source: { kind: string } } }).active.source.kind;
    await page.getByRole('button', { name: 'Compare' }).hover();
    await page.mouse.down();
    await expect.poll(kind).toBe('compare');
    await page.mouse.up();
    await expect.poll(kind).not.toBe('compare');
    await page.context().close();
  });

  test('a ready-made look is stored and marked; saving with Replace, the 40-character limit, and delete', async () => {
    const { page } = await open();
    await page.locator('.thumbs .thumb[title="Vivid and a little cool. Great for bright games."]').click();
    await page.locator('.thumbs .thumb.on').waitFor();
    await expect.poll(() => stored().defaultLook).toMatchObject({ saturation: 175, vibrance: 75, contrast: 104, temperature: -12 });

    const save = async (typed: string, button: 'Save' | 'Replace') => {
      await page.getByRole('button', { name: 'Save look' }).click();
      await page.getByPlaceholder('e.g. Night ranked').pressSequentially(typed);
      await page.getByRole('dialog').getByRole('button', { name: button, exact: true }).click();
      await page.getByRole('dialog').waitFor({ state: 'detached' });
    };
    await save('Bright', 'Save');
    await save('y'.repeat(44), 'Save');
    await save('  Bright ', 'Replace');
    await expect.poll(() => stored().saved.map((s: { name: string }) => s.name)).toEqual(['y'.repeat(40), 'Bright']);

    await page.getByRole('button', { name: 'Delete this saved look' }).click();
    await page.getByRole('dialog').getByText(`Delete \u201c${'y'.repeat(40)}\u201d?`).waitFor();
    await page.getByRole('button', { name: 'Delete', exact: true }).click();
    await expect.poll(() => stored().saved.map((s: { name: string }) => s.name)).toEqual(['Bright']);
    await page.context().close();
  });

  test('the share dialog shows the code the core makes; the import field takes a code the core made', async () => {
    const { page } = await open();
    await page.getByRole('button', { name: 'Share' }).click();
    await page.getByLabel('Name').fill('Evening');
    const code = page.getByLabel('Look code');
    const working = stored().defaultLook;
    const want = await core.call('share_encode', { name: 'Evening', look: working });
    await expect.poll(() => code.inputValue()).toBe(want);
    await page.context().close();

    const made = await core.call('share_encode', { name: '', look: { ...working, saturation: 150, gamma: 120 } }) as string;
    const { page: hostPage } = await (async () => {
      const context = await browser.newContext({ viewport: WINDOW });
      const p = await context.newPage();
      await p.goto(host.url);
      return { page: p };
    })();
    const field = hostPage.getByLabel('Look code');
    await field.fill('BRIVEL-LOOK-AAAA');
    await field.press('Enter');
    await hostPage.getByText('That look code is damaged. Copy the whole code and try again.').waitFor();
    await hostPage.screenshot({ path: `${outputDir()}/look-code-import.png` });
    await field.fill(`${made.slice(0, 12).toLowerCase()}${made.slice(12, 20)}  ${made.slice(20)}`);
    await hostPage.getByRole('button', { name: 'Import' }).click();
    await expect.poll(() => field.inputValue()).toBe('');
    expect(JSON.parse((await hostPage.locator('#got').textContent())!)).toEqual([
      { name: 'Imported look', look: { ...working, saturation: 150, gamma: 120 } },
    ]);
    await hostPage.context().close();
  });
});
