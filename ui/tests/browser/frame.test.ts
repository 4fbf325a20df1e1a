// The frame in a plain browser, on the sample backend.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser } from 'playwright-core';
import { MORE_PAGE, NAV_PAGES } from '../../src/data/navPages';
import { DIST, launchBrowser } from './browser';
import { historyButton, MIN_WINDOW, openPage, toastTexts, WINDOW } from './pages';
import { servePage, type ServedPage } from './server';

let browser: Browser;
let served: ServedPage;

beforeAll(async () => {
  [browser, served] = await Promise.all([launchBrowser(), servePage(DIST)]);
});
afterAll(async () => {
  await browser?.close();
  await served?.close();
});

describe('boot and navigation', () => {
  test('the frame comes up on Color with the rail, the brand and the version', async () => {
    const { page, errors } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    expect(await page.title()).toBe('Brivel Hueloft');
    expect(await page.locator('.brand').textContent()).toBe('Brivel Hueloft');
    expect(await page.locator('.rail-item').allTextContents())
      .toEqual([...NAV_PAGES.map((p) => p.label), MORE_PAGE.label]);
    await expect.poll(() => page.locator('.rail-ver').textContent()).toBe('v1.0.0');
    expect(await page.locator('.rail-item.active').textContent()).toBe('Color');
    expect(await page.locator('.content .page').count()).toBe(1);
    // outside the shell the page never talks to a host
    expect(served.requests.filter((r) => r.startsWith('/ipc/'))).toEqual([]);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  test('every rail entry opens its page, and a new page starts at the top', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    // Color is open already, so it comes last, once another page has been shown.
    for (const entry of [...NAV_PAGES.slice(1), MORE_PAGE, NAV_PAGES[0]]) {
      await page.evaluate(() => {
        const content = document.querySelector('.content')!;
        if (!content.querySelector('.filler')) {
          const tall = document.createElement('div');
          tall.className = 'filler';
          tall.style.height = '3000px';
          content.append(tall);
        }
        content.scrollTop = 400;
      });
      await page.locator('.rail-item', { hasText: entry.label }).click();
      expect(await page.locator('.rail-item.active').textContent()).toBe(entry.label);
      await expect.poll(() => page.evaluate(() => document.querySelector('.content')!.scrollTop)).toBe(0);
    }
    await page.context().close();
  });

  test('the sample backend is loaded on first use', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    const js = served.requests.filter((r) => r.endsWith('.js'));
    expect(js.some((r) => /\/assets\/mock-[\w-]{8}\.js$/.test(r))).toBe(true);
    await page.context().close();
  });
});

describe('power switch', () => {
  test('pauses and resumes the colours', async () => {
    const { page } = await openPage(browser, served.url);
    const sw = page.locator('.power').getByRole('switch');
    await page.getByText('Colors on').waitFor();
    expect(await sw.getAttribute('title')).toBe('Pause colors');
    expect(await sw.getAttribute('aria-checked')).toBe('true');

    await sw.click();
    await page.locator('.power', { hasText: 'Paused' }).waitFor();
    expect(await sw.getAttribute('aria-checked')).toBe('false');
    expect(await sw.getAttribute('title')).toBe('Turn colors on');
    expect(await sw.evaluate((el) => el.classList.contains('busy'))).toBe(false);
    expect(await toastTexts(page)).toEqual(['Colors paused. Normal Windows colors.']);

    await sw.click();
    await page.locator('.power', { hasText: 'Colors on' }).waitFor();
    expect(await toastTexts(page)).toEqual(['Colors paused. Normal Windows colors.', 'Colors on.']);
    await page.context().close();
  });
});

describe('title bar and rail keep their shape', () => {
  test('the switch does not move when its text changes', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    const place = () => page.evaluate(() => {
      const box = (s: string) => document.querySelector(s)!.getBoundingClientRect();
      return [box('.power').left, box('.power').width, box('.power .toggle').left];
    });
    const on = await place();
    await page.locator('.power').getByRole('switch').click();
    await page.locator('.power', { hasText: 'Paused' }).waitFor();
    expect(await place()).toEqual(on);
    await page.context().close();
  });

  test('every rail label lies inside its item at both window sizes, and a short rail scrolls', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    for (const size of [WINDOW, MIN_WINDOW]) {
      await page.setViewportSize(size);
      const outside = await page.locator('.rail-item > span:not(.dot)').evaluateAll((spans) => spans.filter((s) => {
        const [label, item] = [s.getBoundingClientRect(), s.parentElement!.getBoundingClientRect()];
        return label.left < item.left || label.right > item.right || label.bottom > item.bottom;
      }).map((s) => s.textContent));
      expect(outside, `${size.width}x${size.height}`).toEqual([]);
    }
    const rail = await page.locator('.rail').evaluate((r) => [getComputedStyle(r).overflowY, r.scrollHeight > r.clientHeight]);
    expect(rail).toEqual(['auto', true]);
    await page.context().close();
  });
});

describe('tray hint', () => {
  test('Escape, the backdrop and the close button only close the dialog', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    const dialog = page.getByRole('dialog');
    const close = page.getByRole('button', { name: 'Close', exact: true }).first();

    for (const dismiss of [
      () => page.keyboard.press('Escape'),
      () => page.mouse.click(30, 200), // the backdrop, left of the dialog box
      () => dialog.getByRole('button', { name: 'Close' }).click(),
    ]) {
      await close.click();
      await dialog.waitFor();
      expect(await dialog.locator('h2').textContent()).toBe('Brivel keeps running in the tray');
      await dismiss();
      await dialog.waitFor({ state: 'detached' });
    }
    await page.context().close();
  });

  test('“Got it, hide to tray” remembers the hint, so the next close hides at once', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    await page.locator('.controls .close').click();
    const dialog = page.getByRole('dialog');
    expect(await dialog.locator('.m-body').textContent()).toBe(
      'Your colors only stay on while Brivel Hueloft runs. Closing the window hides it next to the clock. ' +
      'Quit from the tray icon when you want normal colors back. You can change this in Customize.',
    );
    await dialog.getByRole('button', { name: 'Got it, hide to tray' }).click();
    await dialog.waitFor({ state: 'detached' });
    await page.waitForTimeout(150); // tray_hint_done answers after 40 ms
    await page.locator('.controls .close').click();
    await page.waitForTimeout(150);
    expect(await dialog.count()).toBe(0);
    await page.context().close();
  });
});

describe('a program, not a web page', () => {
  test('the mouse back and forward buttons change nothing', async () => {
    const { page } = await openPage(browser, `${served.url}?first`);
    await page.getByText('Colors on').waitFor();
    await page.goto(`${served.url}?second`);
    await page.getByText('Colors on').waitFor();
    await page.goto(`${served.url}?third`);
    await page.getByText('Colors on').waitFor();
    await page.goBack();
    await page.getByText('Colors on').waitFor();
    await page.locator('.rail-item', { hasText: 'Library' }).click();

    for (const button of ['back', 'forward'] as const) {
      await historyButton(page, button);
      await page.waitForTimeout(250);
      expect(page.url()).toBe(`${served.url}?second`);
      expect(await page.locator('.rail-item.active').textContent()).toBe('Library');
    }
    await page.context().close();
  });

  test('the browser menu opens only in text fields', async () => {
    const { page } = await openPage(browser, served.url);
    await page.getByText('Colors on').waitFor();
    const prevented = await page.evaluate(() => {
      const field = document.createElement('input');
      const area = document.createElement('textarea');
      document.querySelector('.content')!.append(field, area);
      const menu = (el: Element) =>
        !el.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }));
      return [menu(document.querySelector('.rail')!), menu(document.body), menu(field), menu(area)];
    });
    expect(prevented).toEqual([true, true, false, false]);
    await page.context().close();
  });
});

describe('crosshair overlay', () => {
  test('?overlay=crosshair shows only the crosshair over a transparent page', async () => {
    const { page, errors } = await openPage(browser, `${served.url}?overlay=crosshair`);
    await page.locator('.overlay-root svg').waitFor();
    const look = await page.evaluate(() => {
      const bg = (el: Element) => getComputedStyle(el).backgroundColor;
      const root = document.querySelector('.overlay-root')!;
      const svg = root.querySelector('svg')!.getBoundingClientRect();
      return {
        backgrounds: [bg(document.documentElement), bg(document.body), bg(document.getElementById('root')!)],
        overflow: getComputedStyle(document.body).overflow,
        pointer: getComputedStyle(root).pointerEvents,
        sky: document.querySelectorAll('.sky').length,
        chrome: document.querySelectorAll('.titlebar, .rail, .toasts').length,
        bars: root.querySelectorAll('rect').length,
        centre: [svg.x + svg.width / 2, svg.y + svg.height / 2],
      };
    });
    expect(look).toEqual({
      backgrounds: ['rgba(0, 0, 0, 0)', 'rgba(0, 0, 0, 0)', 'rgba(0, 0, 0, 0)'],
      overflow: 'hidden',
      pointer: 'none',
      sky: 0,
      chrome: 0,
      bars: 4,
      centre: [620, 410],
    });
    // Every pixel away from the crosshair is fully transparent.
    const shot = await page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: 40, height: 40 } });
    expect(await page.evaluate(async (b64) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d')!;
      g.drawImage(img, 0, 0);
      return Math.max(...g.getImageData(0, 0, img.width, img.height).data.filter((_, i) => i % 4 === 3));
    }, shot.toString('base64'))).toBe(0);
    expect(errors).toEqual([]);
    await page.context().close();
  });
});
