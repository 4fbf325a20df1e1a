// Small helpers shared by the browser tests.
import type { Browser, Page } from 'playwright-core';

/** The main window's size at creation. */
export const WINDOW = { width: 1240, height: 820 };

export interface OpenedPage {
  page: Page;
  /** Uncaught errors and console errors of the page. */
  errors: string[];
}

export async function openPage(browser: Browser, url: string): Promise<OpenedPage> {
  const context = await browser.newContext({ viewport: WINDOW });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  await page.goto(url);
  return { page, errors };
}

/** Presses and releases one of the mouse's history buttons, as the hardware would. */
export async function historyButton(page: Page, button: 'back' | 'forward'): Promise<void> {
  const cdp = await page.context().newCDPSession(page);
  const buttons = button === 'back' ? 8 : 16;
  const at = { x: 600, y: 400, clickCount: 1 };
  await cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', button, buttons, ...at });
  await cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', button, buttons: 0, ...at });
}

export const toastTexts = (page: Page) => page.locator('.toast').allTextContents();

/** Opens a page of the window through the navigation rail, as a user would. */
export async function goTo(page: Page, label: string, ready: string): Promise<void> {
  await page.locator('.rail-item', { hasText: label }).click();
  await page.locator(ready).first().waitFor();
}

/** Saves a screenshot at the window's usual size and at its minimum size. */
export async function shots(page: Page, dir: string, name: string): Promise<void> {
  await page.screenshot({ path: `${dir}/${name}.png` });
  await page.setViewportSize(MIN_WINDOW);
  await page.screenshot({ path: `${dir}/${name}-min.png` });
  await page.setViewportSize(WINDOW);
}

/** The main window's minimum size. */
export const MIN_WINDOW = { width: 1000, height: 660 };
