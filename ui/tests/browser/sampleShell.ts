// A fake shell whose core is a fresh sample backend, so that what the page sends can be
// watched; any command can be slowed, refused or answered by the test instead, and events
// the sample backend never sends can be sent through the served page.
import { afterAll, beforeAll } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { errorText } from '../../src/lib/errors';
import { createSampleBackend, type SampleBackend } from '../../src/sample/mock';
import { DIST, launchBrowser } from './browser';
import { KEY, delay } from './fakeCore';
import { goTo, WINDOW } from './pages';
import { servePage, type FakeAnswer, type FakeShellOptions, type ServedPage } from './server';
import { watchCommands, type Sent } from './watch';

export interface SampleShellOptions {
  /** How long a command waits before it is answered. */
  slow?: (command: string, args: Record<string, unknown>) => number;
  /** An answer of the test's own; undefined lets the sample backend answer. */
  answer?: (command: string, args: Record<string, unknown>) => FakeAnswer | undefined;
  /** The backend behind the shell, when the test reads back what was stored; else a fresh one. */
  sample?: SampleBackend;
}

export function sampleShell({
  slow = () => 0, answer = () => undefined, sample = createSampleBackend('', 0),
}: SampleShellOptions = {}): FakeShellOptions {
  return {
    key: KEY,
    label: 'main',
    async answer(command, args) {
      const a = args as Record<string, unknown>;
      await delay(slow(command, a));
      const own = answer(command, a);
      if (own) return own;
      try {
        return { ok: await sample.call(command, a) };
      } catch (e) {
        return { error: errorText(e) };
      }
    },
  };
}

export interface OpenedOnShell {
  page: Page;
  sent: () => Promise<Sent[]>;
  served: ServedPage;
}

/**
 * For a test file: one Chromium for all its tests, and an opener that serves the page
 * behind a new sample shell and goes to one page of the window.
 */
export function pagesOnSampleShell(label: string, ready: string) {
  let browser: Browser;
  const opened: ServedPage[] = [];
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    await Promise.all(opened.map((s) => s.close()));
  });
  return async (options?: SampleShellOptions, beforeLoad?: (page: Page) => Promise<void>): Promise<OpenedOnShell> => {
    const served = await servePage(DIST, sampleShell(options));
    opened.push(served);
    const page = await (await browser.newContext({ viewport: WINDOW })).newPage();
    await beforeLoad?.(page);
    const sent = await watchCommands(page);
    await page.goto(served.url);
    await goTo(page, label, ready);
    return { page, sent, served };
  };
}
