// For a test file of pages on the real program: one Chromium for all its tests, closed
// with the program once they have run, and an opener of one page of the window.
import { afterAll, beforeAll } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from '../browser/browser';
import { goTo, WINDOW } from '../browser/pages';
import type { Program } from './realProgram';

export function pagesOnProgram(core: Program) {
  let browser: Browser;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    await core.dispose();
  });
  /** A new window on the program's page host, gone to the page of the rail entry `label`. */
  return async (label: string, ready: string): Promise<Page> => {
    const page = await (await browser.newContext({ viewport: WINDOW })).newPage();
    await page.goto(`${core.origin}/`);
    await goTo(page, label, ready);
    return page;
  };
}
