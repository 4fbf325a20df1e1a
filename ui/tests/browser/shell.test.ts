// The frame inside a (fake) shell: what the page sends over the page host's bridge,
// and how it handles the core's answers, failures and events.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { ACCENTS } from '../../src/data/theme';
import type { Config } from '../../src/types/config';
import { DIST, launchBrowser, outputDir } from './browser';
import { delay, fakeCore, KEY, type FakeCore } from './fakeCore';
import { openPage, toastTexts } from './pages';
import { servePage, type ServedPage } from './server';

let browser: Browser;
const opened: ServedPage[] = [];

beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
  await Promise.all(opened.map((s) => s.close()));
});

interface Session {
  page: Page;
  served: ServedPage;
  core: FakeCore;
  errors: string[];
  commands: () => string[];
}

async function start(change?: (c: Config) => void, options: { label?: string; wait?: boolean; query?: string } = {}): Promise<Session> {
  const core = fakeCore(change);
  const served = await servePage(DIST, core.shell(options.label));
  opened.push(served);
  const { page, errors } = await openPage(browser, served.url + (options.query ?? ''));
  if (options.wait !== false) await page.locator('.power').waitFor();
  return { page, served, core, errors, commands: () => served.calls.map((c) => c.command) };
}

describe('page bridge', () => {
  test('commands go to the host with its key, and the sample backend is never fetched', async () => {
    const { page, served, commands, errors } = await start();
    // Sent in that order; over separate connections they may arrive in either.
    expect(commands().slice(0, 2).sort()).toEqual(['app_info', 'state_get']);
    for (const c of served.calls) {
      expect(c.key).toBe(KEY);
      expect(c.args).toEqual({});
    }
    await expect.poll(commands, { timeout: 3000 }).toContain('engine_status');
    const events = served.requests.filter((r) => r.startsWith('/ipc/events'));
    expect(events[0]).toBe(`/ipc/events?key=${encodeURIComponent(KEY)}&label=main`);
    expect(served.requests.some((r) => r.includes('/assets/mock-'))).toBe(false);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  test('events from the core reach the frame', async () => {
    const { page, served, core } = await start();
    await served.streamOpen();

    served.emit('config-changed', { ...core.config, enabled: false });
    await page.locator('.power', { hasText: 'Paused' }).waitFor();

    served.emit('active', { source: { kind: 'default' }, boost: 3, zoom: 100, look: {}, foreground: null, exclusive: false });
    await page.locator('.rail-item', { hasText: 'Boost & Zoom' }).locator('.dot').waitFor();

    served.emit('config-changed', { ...core.config, enabled: true, crosshair: { ...core.config.crosshair, enabled: true } });
    served.emit('active', { source: { kind: 'game', exe: 'cs2.exe', name: 'Counter-Strike 2' }, boost: 0, zoom: 100 });
    await page.locator('.rail-item', { hasText: 'Games' }).locator('.dot').waitFor();
    expect(await page.locator('.rail-item:has(.dot)').allTextContents()).toEqual(['Crosshair', 'Games']);

    served.emit('boost-setup', 'Setup 2');
    await expect.poll(() => toastTexts(page)).toEqual(['Dira Zured: Setup 2']);
    await page.context().close();
  });

  test('a failed power switch shows the core’s sentence and leaves the settings as they were', async () => {
    const { page, core, served } = await start();
    core.overrides.set('set_enabled', async () => {
      await delay(150);
      return { error: 'The colour thread is busy.' };
    });
    const sw = page.locator('.power').getByRole('switch');
    await sw.click();
    expect(await sw.getAttribute('aria-busy')).toBe('true');
    await expect.poll(() => toastTexts(page)).toEqual(['The colour thread is busy.']);
    expect(await page.locator('.toast.bad').count()).toBe(1);
    expect(await sw.getAttribute('aria-checked')).toBe('true');
    expect(await sw.getAttribute('aria-busy')).toBeNull();
    expect(served.calls.find((c) => c.command === 'set_enabled')?.args).toEqual({ on: false });
    await page.context().close();
  });

  test('window buttons and the drag region', async () => {
    const { page, served } = await start();
    const actions = () => served.windowCalls.map((c) => c.action);
    await page.getByRole('button', { name: 'Minimize' }).click();
    await page.getByRole('button', { name: 'Maximize' }).click();
    await expect.poll(actions).toEqual(['minimize', 'toggleMaximize']);
    for (const c of served.windowCalls) expect([c.key, c.body]).toEqual([KEY, { label: 'main' }]);

    served.windowCalls.length = 0;
    const bar = (await page.locator('.titlebar').boundingBox())!;
    await page.mouse.click(bar.x + 500, bar.y + 19); // the bar's own background
    await expect.poll(actions).toEqual(['startDragging']);
    await page.locator('.brand').dblclick();
    await expect.poll(actions).toEqual(['startDragging', 'startDragging', 'toggleMaximize']);

    served.windowCalls.length = 0;
    await page.mouse.click(bar.x + 500, bar.y + 19, { button: 'right' });
    await page.getByText('Colors on').click();
    await page.locator('.power').getByRole('switch').click();
    await page.waitForTimeout(200);
    expect(actions()).toEqual([]);
    await page.context().close();
  });
});

describe('close flow', () => {
  const close = (page: Page) => page.getByRole('button', { name: 'Close', exact: true }).click();

  test('with closeToTray off it quits at once', async () => {
    const { page, commands } = await start((c) => { c.ui.closeToTray = false; });
    await close(page);
    await expect.poll(commands).toContain('app_quit');
    expect(await page.getByRole('dialog').count()).toBe(0);
    expect(commands()).not.toContain('hide_window');
    await page.context().close();
  });

  test('with the hint already seen it hides at once', async () => {
    const { page, commands } = await start((c) => { c.trayHintShown = true; });
    await close(page);
    await expect.poll(commands).toContain('hide_window');
    expect(await page.getByRole('dialog').count()).toBe(0);
    await page.context().close();
  });

  test('before the first state has arrived it hides', async () => {
    const core = fakeCore();
    core.overrides.set('state_get', async () => {
      await delay(5000);
      return { ok: null };
    });
    const served = await servePage(DIST, core.shell());
    opened.push(served);
    const { page } = await openPage(browser, served.url);
    await page.locator('.titlebar').waitFor();
    expect(await page.locator('.power').count()).toBe(0);
    expect(await page.locator('.content .page').count()).toBe(0);
    await close(page);
    await expect.poll(() => served.calls.map((c) => c.command)).toContain('hide_window');
    await page.context().close();
  });

  test('the first close to the tray asks first; “Quit instead” quits', async () => {
    const { page, commands } = await start();
    await close(page);
    const dialog = page.getByRole('dialog');
    await dialog.waitFor();
    expect(commands()).not.toContain('hide_window');
    await dialog.getByRole('button', { name: 'Quit instead' }).click();
    await expect.poll(commands).toContain('app_quit');
    await page.context().close();
  });

  test('“Got it, hide to tray” stores the hint, then hides', async () => {
    const { page, commands } = await start();
    await close(page);
    await page.getByRole('button', { name: 'Got it, hide to tray' }).click();
    await expect.poll(commands).toContain('hide_window');
    const tail = commands().filter((c) => c === 'tray_hint_done' || c === 'hide_window');
    expect(tail).toEqual(['tray_hint_done', 'hide_window']);
    expect(await page.getByRole('dialog').count()).toBe(0);
    // the page patched its own copy: the next close hides without asking
    await close(page);
    await expect.poll(() => commands().filter((c) => c === 'hide_window').length).toBe(2);
    expect(await page.getByRole('dialog').count()).toBe(0);
    await page.context().close();
  });

  test('when the hint cannot be stored the window stays', async () => {
    const { page, core, commands } = await start();
    core.overrides.set('tray_hint_done', () => ({ error: 'Couldn’t save the settings.' }));
    await close(page);
    await page.getByRole('button', { name: 'Got it, hide to tray' }).click();
    await expect.poll(() => toastTexts(page)).toEqual(['Couldn’t save the settings.']);
    expect(commands()).not.toContain('hide_window');
    // and the hint is still due
    await close(page);
    await page.getByRole('dialog').waitFor();
    await page.context().close();
  });
});

describe('theme', () => {
  test.each(ACCENTS.map((a) => [a.id, a] as const))('accent %s', async (id, accent) => {
    const { page } = await start((c) => { c.ui.accent = id; });
    await expect.poll(() => page.evaluate(() => document.documentElement.getAttribute('data-accent')))
      .toBe(id === 'moon' ? null : id);
    const tokens = await page.evaluate(() => {
      const s = getComputedStyle(document.documentElement);
      return ['--accent', '--accent-2', '--accent-soft', '--accent-glow', '--pill', '--line', '--line-2']
        .map((t) => s.getPropertyValue(t).trim());
    });
    expect(tokens).toEqual([accent.accent, accent.accent2, accent.soft, accent.glow, accent.pill, '#ffffff12', '#ffffff1f']);

    await page.locator('.power').getByRole('switch').click();
    await page.locator('.toast').waitFor();
    await page.waitForTimeout(300); // let the notice finish sliding in
    await page.screenshot({ path: `${outputDir()}/frame-${id}.png` });
    await page.context().close();
  });

  test('a dialog over the frame', async () => {
    const { page } = await start();
    await page.getByRole('button', { name: 'Close', exact: true }).click();
    await page.getByRole('dialog').waitFor();
    await page.waitForTimeout(300);
    await page.screenshot({ path: `${outputDir()}/frame-dialog.png` });
    // the title bar stays above the dialog backdrop
    const top = await page.evaluate(() => document.querySelector('.overlay:not(:root)')!.getBoundingClientRect().top);
    expect(top).toBe(40);
    await page.context().close();
  });

  test('compact density changes only the page and panel spacing', async () => {
    const { page } = await start((c) => { c.ui.compact = true; });
    await expect.poll(() => page.evaluate(() => document.documentElement.hasAttribute('data-compact'))).toBe(true);
    const spacing = await page.evaluate(() => {
      const panel = document.createElement('div');
      panel.className = 'panel';
      const btn = document.createElement('button');
      btn.className = 'btn';
      document.querySelector('.page')!.append(panel, btn);
      const p = getComputedStyle(document.querySelector('.page')!);
      return [p.gap, p.padding, getComputedStyle(panel).padding, getComputedStyle(btn).height];
    });
    expect(spacing).toEqual(['8px', '10px 12px 20px', '14px 16px', '34px']);
    await page.context().close();
  });
});

describe('crosshair window', () => {
  test('the window labelled crosshair draws only the crosshair and follows the settings', async () => {
    const { page, served, core, commands, errors } = await start(undefined, { label: 'crosshair', wait: false });
    await page.locator('.overlay-root svg rect').first().waitFor();
    expect(commands()).toEqual(['state_get']);
    expect(served.requests.filter((r) => r.startsWith('/ipc/events'))[0]).toContain('label=crosshair');
    expect(await page.evaluate(() => document.documentElement.classList.contains('overlay'))).toBe(true);
    expect(await page.locator('.titlebar, .rail, .sky').count()).toBe(0);

    await served.streamOpen();
    served.emit('config-changed', { ...core.config, crosshair: { ...core.config.crosshair, style: 'circle', outline: false } });
    await page.locator('.overlay-root svg circle').waitFor();
    expect(await page.locator('.overlay-root svg rect').count()).toBe(0);
    expect(commands()).toEqual(['state_get']);
    expect(errors).toEqual([]);
    await page.context().close();
  });
});
