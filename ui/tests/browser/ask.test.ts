// The Ask page in Chromium: on the sample backend in a plain browser, and behind a fake shell
// whose core is a sample backend the test holds, so that what the page stores and puts on the
// screen can be read back.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { createSampleBackend, type SampleBackend } from '../../src/sample/mock';
import type { Config } from '../../src/types/config';
import type { StateSnapshot } from '../../src/types/ipc';
import { DIST, launchBrowser, outputDir } from './browser';
import { goTo, openPage, WINDOW } from './pages';
import { sampleShell } from './sampleShell';
import { servePage, type FakeAnswer, type ServedPage } from './server';
import { watchCommands, type Sent } from './watch';

let browser: Browser;
let served: ServedPage;
const opened: ServedPage[] = [];

beforeAll(async () => {
  [browser, served] = await Promise.all([launchBrowser(), servePage(DIST)]);
});
afterAll(async () => {
  await browser?.close();
  await Promise.all([served, ...opened].map((s) => s?.close()));
});

const shot = (page: Page, name: string) => page.screenshot({ path: `${outputDir()}/${name}.png` });
const lastMessage = (page: Page) => page.locator('.ask-msg').last();
const replies = (page: Page) => page.locator('.ask-msg.brivel .ask-text').allTextContents();

const toAsk = (page: Page) => goTo(page, 'Ask', '.ask-log');

/** Sends a message and waits for its answer. */
async function say(page: Page, text: string): Promise<string> {
  const before = await page.locator('.ask-msg.brivel').count();
  await page.getByLabel('Your message').fill(text);
  await page.getByLabel('Your message').press('Enter');
  await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(before + 1);
  return (await lastMessage(page).locator('.ask-text').textContent())!;
}

const status = (page: Page) => lastMessage(page).locator('.ask-status').textContent();

interface Shell {
  page: Page;
  sample: SampleBackend;
  sent: () => Promise<Sent[]>;
}

/** The page behind a fake shell on a sample backend; `override` may answer commands itself. */
async function start(query = '', override?: (command: string, args: Record<string, unknown>) => FakeAnswer | undefined,
  viewport = WINDOW): Promise<Shell> {
  const sample = createSampleBackend(query, 0);
  const s = await servePage(DIST, sampleShell({ sample, answer: override }));
  opened.push(s);
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  const watched = await watchCommands(page);
  await page.goto(s.url);
  await toAsk(page);
  // What the page sends from here on: leaving the Color page ends its preview, too.
  await page.waitForTimeout(150);
  const from = (await watched()).length;
  return { page, sample, sent: async () => (await watched()).slice(from) };
}

/** No program is running, so no game stands in front and looks go everywhere. */
const nothingRunning = (command: string): FakeAnswer | undefined => (command === 'running_apps' ? { ok: [] } : undefined);
const state = async (sample: SampleBackend) => (await sample.call('state_get')) as StateSnapshot;
const config = async (sample: SampleBackend) => (await state(sample)).config as Config;
const stores = (list: Sent[]) => list.filter((s) => ['set_default_look', 'game_upsert', 'game_remove', 'saved_add', 'preview_look']
  .includes(s.command)).map((s) => s.command);

describe('on the sample backend', () => {
  test('the page as it opens: greeting, your games, the prompts and the live switch', async () => {
    const { page } = await openPage(browser, served.url);
    await toAsk(page);
    expect(await page.locator('.phead h1').textContent()).toBe('Ask Brivel');
    expect(await replies(page)).toEqual([
      'Hi! Name any game or map, say how you want it to look, or tell me what\'s wrong, like "it\'s too dark". I change the colors you have now, so you can keep correcting me until it\'s right.',
    ]);
    await expect.poll(() => page.locator('.ask-games .chip-btn').allTextContents()).toEqual([
      'Hollow Knight', 'Phasmophobia', 'Forza Horizon 5', "Tom Clancy's Rainbow Six Siege", 'ROB RUN', 'Shotgun Shenanigans',
    ]);
    expect(await page.locator('.ask-examples .chip-btn').allTextContents()).toEqual([
      "It's too dark", 'Best settings for Elden Ring', 'Best settings for Icebox', "I can't see enemies",
      'The colors look washed out', 'Warm and cinematic', 'What stands out against green?', 'Tell me about Tarkov',
    ]);
    expect(await page.getByRole('switch', { name: 'Change my screen right away' }).getAttribute('aria-checked')).toBe('true');
    expect(await page.getByText('Every answer goes straight on. Say "undo" to take it back.').count()).toBe(1);
    expect(await page.getByLabel('Your message').evaluate((el) => el === document.activeElement)).toBe(true);
    expect(await page.locator('.ask-input button').isDisabled()).toBe(true);
    await page.context().close();
  });

  test('a conversation, as the user sees it at both window sizes', async () => {
    for (const [size, name] of [[WINDOW, 'ask'], [{ width: 1000, height: 660 }, 'ask-small']] as const) {
      const context = await browser.newContext({ viewport: size });
      const page = await context.newPage();
      await page.goto(served.url);
      await toAsk(page);
      await page.locator('.ask-examples .chip-btn', { hasText: 'Best settings for Elden Ring' }).click();
      await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(2);
      expect(await lastMessage(page).locator('.ask-text').textContent()).toMatch(/^Here's what I'd use for Elden Ring\./);
      expect(await lastMessage(page).locator('.ask-tag').allTextContents()).toEqual(['Before', 'After']);
      expect(await lastMessage(page).locator('.ask-bullets li').count()).toBeGreaterThan(1);
      await say(page, 'a bit brighter');
      await page.waitForTimeout(400);
      await shot(page, name);
      await context.close();
    }
  });

  test('each new message brings the end marker into view at the log\'s bottom; only the log scrolls', async () => {
    const { page } = await openPage(browser, served.url);
    await toAsk(page);
    for (const text of ['Best settings for Elden Ring', 'a bit brighter', 'more vivid', 'warmer']) await say(page, text);
    await page.waitForTimeout(800); // past the smooth scroll
    const where = await page.evaluate(() => {
      const log = document.querySelector('.ask-log')!;
      const marker = log.lastElementChild!;
      const [l, m] = [log.getBoundingClientRect(), marker.getBoundingClientRect()];
      return {
        last: marker.className,
        scrolled: log.scrollTop > 0,
        atBottom: Math.abs(m.bottom - l.bottom) <= 1,
        page: document.querySelector('.content')!.scrollTop,
      };
    });
    expect(where).toEqual({ last: 'ask-end', scrolled: true, atBottom: true, page: 0 });
    await page.context().close();
  });

  test('the diagnosis reads the engine: no colour filter', async () => {
    const { page } = await openPage(browser, `${served.url}?nofilter`);
    await toAsk(page);
    expect(await say(page, "it didn't change anything")).toBe("Let me check what's stopping it. "
      + "Windows' color filter didn't start (error 5). Saturation can't reach the screen.");
    await page.context().close();
  });
});

describe('behind a fake shell', () => {
  test('with the switch on a request goes on the screen at once, everywhere', async () => {
    const { page, sample, sent } = await start('', nothingRunning);
    expect(await say(page, 'make it darker')).toBe('Made it darker.');
    expect(await status(page)).toBe('On your screen now.');
    expect(stores(await sent())).toEqual(['set_default_look', 'preview_look']);
    expect((await sent()).filter((s) => s.command === 'preview_look').map((s) => s.args)).toEqual([{ look: null }]);
    const { active, config: stored } = await state(sample);
    expect(stored.defaultLook).toMatchObject({ saturation: 230, vibrance: 50, gamma: 83, brightness: -8, shadows: -5 });
    expect(active.look).toEqual(stored.defaultLook);
    // Only the last message offers buttons; Use everywhere is gone once it is on everywhere.
    expect(await lastMessage(page).locator('.ask-actions button').allTextContents()).toEqual(['Save', 'Undo']);
    await page.context().close();
  });

  test('with the switch off a request is only a preview, and the switch outlives a reload', async () => {
    const { page, sample, sent } = await start('', nothingRunning);
    await page.getByRole('switch', { name: 'Change my screen right away' }).click();
    await page.getByText('Answers are only a preview until you press Apply.').waitFor();
    await page.reload();
    await toAsk(page);
    expect(await page.getByRole('switch', { name: 'Change my screen right away' }).getAttribute('aria-checked')).toBe('false');
    expect(await page.evaluate(() => localStorage.getItem('brivel.ask.live'))).toBe('0');

    const was = (await state(sample)).active.look;
    await say(page, 'warmer');
    expect(await status(page)).toBe('Preview only. Press Apply to use it.');
    expect(stores(await sent())).toEqual([]);
    expect((await state(sample)).active.look).toEqual(was);
    const primary = lastMessage(page).locator('.ask-actions .btn.primary');
    expect(await primary.textContent()).toBe('Use everywhere');
    await primary.click();
    await expect.poll(() => status(page)).toBe('On your screen now, in everything without its own look.');
    expect((await config(sample)).defaultLook.temperature).toBe(20);
    expect(await say(page, 'undo')).toBe('Okay, I put it back to how it was before that change.');
    expect((await config(sample)).defaultLook.temperature).toBe(0);
    await page.context().close();
  });

  test('a game that had no entry gets one, shown at once; undo removes it and ends the preview', async () => {
    const { page, sample, sent } = await start();
    await say(page, 'best settings for apex');
    expect(await status(page)).toBe('On now, and whenever Apex Legends is in front.');
    const entry = (await config(sample)).games.find((g) => g.exe === 'r5apex.exe')!;
    expect(entry.name).toBe('Apex Legends');
    expect((await state(sample)).active).toMatchObject({ source: { kind: 'editing' }, look: entry.look });
    await lastMessage(page).getByRole('button', { name: 'Undo' }).click();
    await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(3);
    expect((await config(sample)).games.map((g) => g.exe)).toEqual(['cs2.exe', 'valorant-win64-shipping.exe']);
    expect((await state(sample)).active.source.kind).toBe('default');
    expect(stores(await sent())).toEqual(['game_upsert', 'preview_look', 'game_remove', 'preview_look']);
    expect(await say(page, 'undo')).toBe("There's nothing to undo yet. Tell me what you'd like to change.");
    await page.context().close();
  });

  test('an undone answer no longer says it is on, at both window sizes', async () => {
    for (const [size, name] of [[WINDOW, 'ask-undone'], [{ width: 1000, height: 660 }, 'ask-undone-small']] as const) {
      const { page } = await start('', nothingRunning, size);
      await say(page, 'best settings for a dark shooter');
      expect(await status(page)).toBe('On your screen now.');
      expect(await say(page, 'undo')).toBe('Okay, I put it back to how it was before that change.');
      expect(await page.locator('.ask-status').count()).toBe(0);
      await page.waitForTimeout(400);
      await shot(page, name);
      await page.context().close();
    }
  });

  test('a game that is not on this PC waits for Use everywhere', async () => {
    const { page, sent } = await start();
    await say(page, 'make Hollow Tree Valley brighter');
    expect(await status(page)).toBe("Not on yet: I can't find Hollow Tree Valley on this PC. Start it and ask again, or use it everywhere.");
    expect(await lastMessage(page).locator('.ask-actions .btn.primary').textContent()).toBe('Use everywhere');
    expect(stores(await sent())).toEqual([]);
    await page.context().close();
  });

  test('saving under the game, and under a name without one', async () => {
    const { page, sample } = await start();
    await say(page, 'best settings for Counter-Strike 2');
    await lastMessage(page).getByRole('button', { name: 'Save' }).click();
    await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(3);
    const cs2 = (await config(sample)).games.find((g) => g.exe === 'cs2.exe')!.look;
    const name = `Counter-Strike 2 \u00b7 ${cs2.saturation}%`;
    expect(await lastMessage(page).locator('.ask-text').textContent()).toBe(`Saved as "${name}" in Library.`);
    expect((await config(sample)).saved.at(-1)).toEqual({ name, look: cs2 });
    await page.context().close();

    const bare = await start('', nothingRunning);
    await say(bare.page, 'saturation 190');
    expect(await say(bare.page, 'save it')).toBe('Saved as "My look \u00b7 190%" in Library.');
    expect((await config(bare.sample)).saved.map((s) => s.name)).toEqual(['Night ranked', 'My look \u00b7 190%']);
    await bare.page.context().close();
  });

  test('the diagnosis lists every reason in order', async () => {
    const { page, sample } = await start('nofilter', (command) => (command === 'running_apps'
      ? { ok: [{ exe: 'cs2.exe', title: 'Counter-Strike 2' }, { exe: 'valorant-win64-shipping.exe', title: 'VALORANT' }] }
      : undefined));
    await sample.call('set_enabled', { on: false });
    await page.reload();
    await toAsk(page);
    await page.getByRole('switch', { name: 'Change my screen right away' }).click();
    expect(await say(page, 'nothing changed for all games')).toBe("Let me check what's stopping it. "
      + 'Colors are switched off at the top right, so nothing can show. Turn that on first. '
      + '"Change my screen right away" is off, so you need to press Apply under a suggestion. '
      + "Windows' color filter didn't start (error 5). Saturation can't reach the screen. "
      + "Counter-Strike 2 has its own look, so changes for everywhere don't show there. Say the game's name with your request.");
    await page.context().close();
  });

  test('a failing step answers with its sentence and keeps what was stored before', async () => {
    const { page, sample } = await start('', (command) => (command === 'preview_look'
      ? { error: 'The preview went wrong.' } : nothingRunning(command)));
    expect(await say(page, 'warmer')).toBe("That didn't work: The preview went wrong.");
    expect((await config(sample)).defaultLook.temperature).toBe(20);
    await page.context().close();
  });

  test('names and texts from outside are shown as text, never as markup', async () => {
    const name = '<img src=x onerror="window.__hit=1"><b>Bold</b>';
    const { page } = await start('', (command) => (command === 'installed_games'
      ? { ok: [{ name, store: 'Steam', exe: 'bold.exe' }] } : undefined));
    await expect.poll(() => page.locator('.ask-games .chip-btn').allTextContents()).toEqual([name]);
    await page.locator('.ask-games .chip-btn').click();
    await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(2);
    expect(await page.locator('.ask-msg.you .ask-text').textContent()).toBe(`Best settings for ${name}`);
    expect(await page.locator('.ask img, .ask b').count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { __hit?: number }).__hit)).toBeUndefined();
    await page.context().close();
  });

  test('while a message is answered everything waits', async () => {
    const sample = createSampleBackend('', 0);
    const s = await servePage(DIST, sampleShell({
      slow: (command) => (command === 'set_default_look' ? 600 : 0), sample, answer: nothingRunning,
    }));
    opened.push(s);
    const page = await (await browser.newContext({ viewport: WINDOW })).newPage();
    await page.goto(s.url);
    await toAsk(page);
    await page.getByLabel('Your message').fill('warmer');
    await page.getByLabel('Your message').press('Enter');
    await page.getByLabel('Your message').fill('cooler');
    expect(await page.locator('.ask-input button').isDisabled()).toBe(true);
    expect(await page.locator('.ask-examples .chip-btn').first().isDisabled()).toBe(true);
    await page.getByLabel('Your message').press('Enter');
    await expect.poll(() => page.locator('.ask-msg.brivel').count()).toBe(2);
    expect(await page.locator('.ask-msg.you').allTextContents()).toEqual(['warmer']);
    expect(await page.getByLabel('Your message').inputValue()).toBe('cooler');
    await page.context().close();
  });
});
