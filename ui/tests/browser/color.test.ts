// The Color page in Chromium: on the sample backend in a plain browser, and behind a fake
// shell whose core is the sample backend, so that what the page sends can be watched.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { LOOK_DEFAULTS } from '../../src/data/lookDefaults';
import { KNOWN_GAMES, SCENE_LOOKS } from '../../src/data/sceneLooks';
import { createSampleBackend, type SampleBackend } from '../../src/sample/mock';
import type { StateSnapshot } from '../../src/types/ipc';
import { DIST, launchBrowser, outputDir } from './browser';
import { buildHost } from './host/buildHost';
import { MIN_WINDOW, openPage, toastTexts, WINDOW } from './pages';
import { sampleShell, type SampleShellOptions } from './sampleShell';
import { servePage, type ServedPage } from './server';
import { dragSlider, watchCommands, type Sent } from './watch';

let browser: Browser;
let served: ServedPage;
let host: ServedPage;
const opened: ServedPage[] = [];

beforeAll(async () => {
  let hostDir: string;
  [browser, served, hostDir] = await Promise.all([launchBrowser(), servePage(DIST), buildHost()]);
  host = await servePage(hostDir);
});
afterAll(async () => {
  await browser?.close();
  await Promise.all([served, host, ...opened].map((s) => s?.close()));
});

const shot = (page: Page, name: string) => page.screenshot({ path: `${outputDir()}/${name}.png` });

async function openColor(query = ''): Promise<Page> {
  const { page } = await openPage(browser, served.url + query);
  await page.locator('.hero').waitFor();
  return page;
}

const thumb = (page: Page, title: string) => page.locator(`.thumb[title="${title}"]`);

describe('on the sample backend', () => {
  test('the page as it opens, and with no NVIDIA card and no colour filter', async () => {
    const page = await openColor();
    await page.waitForTimeout(300);
    expect(await page.locator('.phead h1').textContent()).toBe('Color');
    expect(await page.locator('.thumbs .thumb').count()).toBe(9);
    expect(await page.locator('.hero .big-num').allTextContents()).toEqual(['230%', '50%']);
    await shot(page, 'color');
    await page.context().close();

    const bare = await openColor('?nofilter&amd');
    await bare.locator('.banner.bad').waitFor();
    expect(await bare.locator('.banner.bad').textContent())
      .toBe("Windows' color filter didn't start (error 5). Saturation can't reach the screen right now.");
    expect(await bare.getByText('No NVIDIA card: only past 100 works').count()).toBe(1);
    await shot(bare, 'color-no-filter');
    await bare.context().close();
  });

  test('a ready-made look is applied and marked; a game target shows its own group and subtitle', async () => {
    const page = await openColor();
    await thumb(page, 'Maximum punch. Enemies and effects stand out.').click();
    await page.locator('.thumb.on').waitFor();
    expect(await page.locator('.thumb.on .name').allTextContents()).toEqual(['Supernova']);
    expect(await page.locator('.hero .big-num').allTextContents()).toEqual(['230%', '90%']);
    expect(await page.locator('.thumb.on .live-dot').count()).toBe(1);

    await page.getByRole('combobox', { name: "Which look you're editing" }).selectOption('valorant-win64-shipping.exe');
    await page.getByText('Editing the Valorant look. It switches on by itself when the game is in front.').waitFor();
    expect(await page.locator('.hero .big-num').allTextContents()).toEqual(['200%', '85%']);
    await page.getByRole('combobox', { name: 'Scene look group' }).selectOption('valorant');
    await shot(page, 'color-game');
    await page.context().close();
  });

  test('saving: Replace for an existing name, at most 40 characters, then delete with a confirmation', async () => {
    const page = await openColor();
    await page.getByRole('button', { name: 'Save look' }).click();
    const field = page.getByPlaceholder('e.g. Night ranked');
    await field.pressSequentially('  Night ranked ');
    await page.getByText('A look with that name exists. Saving replaces it.').waitFor();
    await shot(page, 'color-save-replace');
    await page.getByRole('button', { name: 'Replace' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    expect(await toastTexts(page)).toEqual(['Saved \u201cNight ranked\u201d to Your looks.']);

    await page.getByRole('button', { name: 'Save look' }).click();
    await field.pressSequentially('x'.repeat(45));
    expect(await field.inputValue()).toBe('x'.repeat(40));
    await page.keyboard.press('Enter');
    await page.getByRole('dialog').waitFor({ state: 'detached' });

    const group = page.getByRole('combobox', { name: 'Scene look group' });
    await group.selectOption('yours');
    expect(await page.locator('.thumb .name').allTextContents()).toEqual(['Night ranked', 'x'.repeat(40)]);
    expect(await page.locator('.thumb.on .name').allTextContents()).toEqual(['Night ranked', 'x'.repeat(40)]);
    await shot(page, 'color-yours');

    await page.getByRole('button', { name: 'Delete this saved look' }).click();
    await page.getByRole('dialog').getByText('Delete \u201cNight ranked\u201d?').waitFor();
    await shot(page, 'color-delete');
    await page.getByRole('button', { name: 'Delete', exact: true }).click();
    await page.getByRole('option', { name: 'Your looks (1)' }).waitFor({ state: 'attached' });
    expect(await page.locator('.thumb .name').allTextContents()).toEqual(['x'.repeat(40)]);
    await page.context().close();
  });

  test('the share dialog shows the code of the typed name; the import field reads such a code', async () => {
    const page = await openColor();
    await page.getByRole('button', { name: 'Share' }).click();
    const code = page.getByLabel('Look code');
    await expect.poll(() => code.inputValue()).toMatch(/^BRIVEL-LOOK-/);
    await page.getByLabel('Name').fill('Ranked nights');
    await expect.poll(async () => atob((await code.inputValue()).slice(12).replace(/-/g, '+').replace(/_/g, '/')))
      .toContain('"name":"Ranked nights"');
    await shot(page, 'color-share');
    const made = await code.inputValue();
    await page.context().close();

    const { page: hostPage } = await openPage(browser, host.url);
    await hostPage.locator('.lib-card canvas').first().waitFor();
    await hostPage.screenshot({ path: `${outputDir()}/look-cards.png` });
    const field = hostPage.getByLabel('Look code');
    await field.press('Enter');
    await hostPage.getByText("That isn't a look code. Look codes start with BRIVEL-LOOK-.").waitFor();
    expect(await hostPage.getByRole('button', { name: 'Import' }).isDisabled()).toBe(true);
    await field.fill(`  ${made.slice(0, 20)} ${made.slice(20)}  `);
    await hostPage.getByRole('button', { name: 'Import' }).click();
    await expect.poll(() => field.inputValue()).toBe('');
    const got = JSON.parse((await hostPage.locator('#got').textContent())!);
    expect(got).toEqual([{ name: 'Ranked nights', look: expect.objectContaining({ saturation: 230, vibrance: 50 }) }]);
    expect(await hostPage.locator('.code-error').count()).toBe(0);
    await hostPage.context().close();
  });
});

describe('behind a fake shell', () => {
  async function start(slow?: SampleShellOptions['slow'], sample?: SampleBackend) {
    const s = await servePage(DIST, sampleShell({ slow, sample }));
    opened.push(s);
    const context = await browser.newContext({ viewport: { width: 1240, height: 820 } });
    const page = await context.newPage();
    const sent = await watchCommands(page);
    await page.goto(s.url);
    await page.locator('.hero').waitFor();
    await page.waitForTimeout(200);
    return { page, sent };
  }
  const only = (list: Sent[], command: string) => list.filter((s) => s.command === command);

  test('a drag sends at most one preview per 50 ms and stores once, on release', async () => {
    const { page, sent } = await start();
    await dragSlider(page, '.hero input[aria-label="Saturation"]', 0.2, 0.8);
    await page.waitForTimeout(300);
    const all = await sent();
    const previews = only(all, 'preview_look');
    expect(previews.length).toBeGreaterThan(3);
    const gaps = previews.slice(1).map((p, i) => p.at - previews[i].at);
    // Measured where each request leaves, a little after the page decided to send it, so a
    // busy machine can bring two sends a millisecond or so closer; unthrottled sends come
    // one per input event, far closer than this.
    expect(Math.min(...gaps)).toBeGreaterThanOrEqual(45);
    const stores = only(all, 'set_default_look');
    expect(stores).toHaveLength(1);
    const last = (previews.at(-1)!.args as { look: { saturation: number } }).look.saturation;
    expect((stores[0].args as { look: { saturation: number } }).look.saturation).toBe(last);
    expect(await page.locator('.hero .big-num').first().textContent()).toBe(`${last}%`);
    await page.context().close();
  });

  test('compare: on while held, off on release; leaving the page ends the preview and compare', async () => {
    const { page, sent } = await start();
    const button = page.getByRole('button', { name: 'Compare' });
    await button.hover();
    await page.mouse.down();
    await expect.poll(() => button.getAttribute('class')).toBe('btn held');
    await page.mouse.up();
    await page.locator('.rail-item', { hasText: 'Library' }).click();
    await page.waitForTimeout(200);
    const tail = (await sent()).filter((s) => s.command === 'set_compare' || s.command === 'preview_look').map((s) => [s.command, s.args]);
    expect(tail).toEqual([
      ['set_compare', { on: true }], ['set_compare', { on: false }],
      ['preview_look', { look: null }], ['set_compare', { on: false }],
    ]);
    await page.context().close();
  });

  test('a late code for an earlier name is dropped', async () => {
    // The first request (the name as the dialog opens) is answered last.
    const { page } = await start((command, args) => (command === 'share_encode' && args.name === 'My look' ? 700 : 0));
    await page.getByRole('button', { name: 'Share' }).click();
    await page.getByLabel('Name').press('End');
    await page.getByLabel('Name').pressSequentially('!');
    const code = page.getByLabel('Look code');
    await expect.poll(() => code.inputValue()).not.toBe('');
    const newest = await code.inputValue();
    await page.waitForTimeout(900);
    expect(await code.inputValue()).toBe(newest);
    expect(atob(newest.slice(12).replace(/-/g, '+').replace(/_/g, '/'))).toContain('"name":"My look!"');
    await page.context().close();
  });

  test('every tile\'s name reads whole at both window sizes, saved names of 20 characters too', async () => {
    const sample = createSampleBackend('', 0);
    for (const name of ['Supercalifragilistic', 'Night ranked evening']) await sample.call('saved_add', { name, look: LOOK_DEFAULTS });
    const saved = ((await sample.call('state_get')) as StateSnapshot).config.saved.map((s) => s.name);
    const { page } = await start(undefined, sample);
    const groups = [...KNOWN_GAMES.map((g) => ({ id: g.id, names: SCENE_LOOKS.filter((s) => s.game === g.id).map((s) => s.name) })),
      { id: 'yours', names: saved }];
    for (const size of [WINDOW, MIN_WINDOW]) {
      await page.setViewportSize(size);
      for (const { id, names } of groups) {
        await page.getByRole('combobox', { name: 'Scene look group' }).selectOption(id);
        // Each name: its whole text, nothing hidden in its own box, and inside its tile.
        const shown = await page.locator('.thumbs .thumb').evaluateAll((tiles) => tiles.map((tile) => {
          const name = tile.querySelector('.name') as HTMLElement;
          const [t, n] = [tile.getBoundingClientRect(), name.getBoundingClientRect()];
          const whole = name.scrollWidth <= name.clientWidth && n.left >= t.left && n.right <= t.right && n.bottom <= t.bottom;
          return whole ? name.textContent : `cut: ${name.textContent}`;
        }));
        expect(shown, `${id} at ${size.width}x${size.height}`).toEqual(names);
      }
    }
    await page.context().close();
  });
});
