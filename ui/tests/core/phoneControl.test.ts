// The phone's control page as a phone's browser shows it, served by the real program's phone
// remote on loopback. The program must be built with this very page (make linux after an
// edit of src/phone/control_page.html), else these tests would test another.
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page, Request } from 'playwright-core';
import { launchBrowser, outputDir } from '../browser/browser';
import { PROGRAM_EXE, startProgram, type Program } from './realProgram';

const PAGE_SOURCE = fileURLToPath(new URL('../../../src/phone/control_page.html', import.meta.url));
const PHONE = { width: 390, height: 844 };
const world = { displays: [{ device: '\\\\.\\DISPLAY1' }], network: { localAddress: '127.0.0.1' } };

interface Link {
  url: string;
  origin: string;
  token: string;
}
async function startPhone(core: Program): Promise<Link> {
  const { url } = (await core.call('phone_start')) as { url: string };
  const parsed = new URL(url);
  return { url, origin: parsed.origin, token: parsed.searchParams.get('t')! };
}

/** The program and its phone remote; the program must serve the page that the source holds now. */
async function phoneWithThisPage(): Promise<{ core: Program; link: Link }> {
  if (!existsSync(PROGRAM_EXE)) throw new Error(`${PROGRAM_EXE} is missing: build the program first (make linux)`);
  const core = await startProgram({ world });
  const link = await startPhone(core);
  const served = await (await fetch(link.url)).text();
  if (served === readFileSync(PAGE_SOURCE, 'utf8')) return { core, link };
  await core.dispose();
  throw new Error(`${PROGRAM_EXE} embeds another version of the control page: run make linux after editing it`);
}

interface Sent {
  at: number;
  method: string;
  path: string;
  body: unknown;
  headers: Record<string, string>;
}

describe('the phone control page on the real program', () => {
  let core: Program;
  let link: Link;
  let browser: Browser;
  let page: Page;
  const sent: Sent[] = [];
  const looks = () => sent.filter((s) => s.path === '/api/look');
  const polls = () => sent.filter((s) => s.path === '/api/state');

  beforeAll(async () => {
    ({ core, link } = await phoneWithThisPage());
    browser = await launchBrowser();
    const context = await browser.newContext({ viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
    page = await context.newPage();
    page.on('request', (request: Request) => {
      const path = new URL(request.url()).pathname;
      const body = request.postData();
      sent.push({ at: Date.now(), method: request.method(), path, body: body === null ? undefined : JSON.parse(body), headers: request.headers() });
    });
    await page.goto(link.url);
    await page.waitForFunction(() => document.getElementById('target')!.textContent === 'Editing: Everywhere');
  });
  afterAll(async () => {
    await browser?.close();
    await core?.dispose();
  });

  const text = (id: string) => page.locator(`#${id}`).textContent();
  // Replies are shown in the order they arrive, so a poll answered just before a change may
  // show the old state until the next poll, 2.5 s later.
  const withinAPoll = { timeout: 4000 };

  test('shows the state of the PC with its first texts', async () => {
    await page.screenshot({ path: `${outputDir()}/phone-control.png`, fullPage: true });
    for (const size of [{ width: 1240, height: 820 }, { width: 1000, height: 660 }]) {
      await page.setViewportSize(size);
      await page.screenshot({ path: `${outputDir()}/phone-control-${size.width}.png` });
    }
    await page.setViewportSize(PHONE);
    expect(await text('satv')).toBe('100');
    expect(await text('vibv')).toBe('Driver');
    expect(await text('briv')).toBe('0');
    expect(await text('conv')).toBe('100');
    expect(await page.locator('#vibrance').inputValue()).toBe('100');
    expect(await page.locator('#enabled').isChecked()).toBe(true);
    expect(await page.locator('#looksPanel').isHidden()).toBe(true);
    // Every request carries the token and the JSON type, a GET too.
    const first = polls()[0];
    expect([first.method, first.headers['x-brivel-token'], first.headers['content-type']]).toEqual(['GET', link.token, 'application/json']);
  });

  test('follows changes made on the PC at the next poll: "+" brightness, saved looks as text', async () => {
    const look = { saturation: 120, vibrance: null, brightness: 5, contrast: 100, gamma: 100, temperature: 0, highlights: 0, shadows: 0, blacks: 0, whites: 0, shadowTint: 0, highlightTint: 0, red: 100, green: 100, blue: 100 };
    await core.call('set_default_look', { look });
    for (const name of ['Night', '<img src=x onerror=alert(1)>Raid', 'Day']) await core.call('saved_add', { name, look });
    // A poll answered between these calls shows the new look with fewer saved looks.
    await expect.poll(async () => [await text('briv'), await text('count')], withinAPoll).toEqual(['+5', '3']);
    expect(await text('satv')).toBe('120');
    const buttons = page.locator('#looks button');
    expect(await buttons.count()).toBe(3);
    expect(await buttons.nth(1).locator('b').textContent()).toBe('<img src=x onerror=alert(1)>Raid');
    expect(await page.locator('#looks img').count()).toBe(0);
    expect(await buttons.nth(0).locator('span').textContent()).toBe('120% saturation');
    // Two equal columns: the third button starts the second row.
    const [a, b, c] = await Promise.all([0, 1, 2].map((i) => buttons.nth(i).boundingBox()));
    expect(a!.y).toBe(b!.y);
    expect(a!.width).toBeCloseTo(b!.width, 0);
    expect(c!.y).toBeGreaterThan(a!.y);
    expect(c!.x).toBe(a!.x);
    await page.screenshot({ path: `${outputDir()}/phone-control-looks.png`, fullPage: true });

    await buttons.nth(0).tap();
    await expect.poll(() => sent.filter((s) => s.path === '/api/apply').map((s) => s.body)).toEqual([{ index: 0 }]);
  });

  test('a drag sends one patch per 60 ms window with the newest value, and no poll while held', async () => {
    const slider = (await page.locator('#saturation').boundingBox())!;
    const y = slider.y + slider.height / 2;
    const x = (share: number) => slider.x + 8 + share * (slider.width - 16);
    const before = looks().length;
    await page.mouse.move(x(0.2), y);
    await page.mouse.down();
    for (let i = 1; i <= 30; i++) {
      await page.mouse.move(x(0.2 + i * 0.02), y);
      await page.waitForTimeout(5);
    }
    // Held still for longer than a poll's period: no poll goes out.
    const pollsWhileHeld = polls().length;
    await page.waitForTimeout(3000);
    expect(polls().length).toBe(pollsWhileHeld);
    const held = Number(await page.locator('#saturation').inputValue());
    await page.mouse.up();

    const patches = looks().slice(before);
    expect(patches.length).toBeGreaterThan(1);
    const gaps = patches.slice(1).map((p, i) => p.at - patches[i].at);
    // 60 ms apart in the page; these times are taken outside it, with some jitter.
    expect(Math.min(...gaps)).toBeGreaterThanOrEqual(50);
    expect(patches.every((p) => Object.keys(p.body as object).join() === 'saturation')).toBe(true);
    expect(patches.at(-1)!.body).toEqual({ saturation: held });
    await expect.poll(() => text('satv'), withinAPoll).toBe(String(held));
    const config = JSON.parse(readFileSync(core.config_file, 'utf8'));
    expect(config.defaultLook.saturation).toBe(held);
  });

  test('two sliders moved in one window go in one patch; "Back to normal" goes at once', async () => {
    const before = looks().length;
    await page.evaluate(() => {
      for (const [id, value] of [['saturation', '150'], ['contrast', '110'], ['saturation', '155']]) {
        const slider = document.getElementById(id) as HTMLInputElement;
        slider.value = value;
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      }
    });
    await expect.poll(() => looks().length).toBe(before + 1);
    expect(looks().at(-1)!.body).toEqual({ saturation: 155, contrast: 110 });
    await page.locator('#vibrance').evaluate((slider: HTMLInputElement) => {
      slider.value = '130';
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await expect.poll(() => text('vibv'), withinAPoll).toBe('130%');

    await page.locator('#reset').tap();
    await expect.poll(() => looks().at(-1)!.body).toEqual({ saturation: 100, vibrance: null, brightness: 0, contrast: 100 });
    await expect.poll(() => text('vibv'), withinAPoll).toBe('Driver');
    expect(await text('satv')).toBe('100');
  });

  test('a switch turned off on the phone pauses the PC', async () => {
    await page.locator('#enabled').tap();
    await expect.poll(() => text('target'), withinAPoll).toBe('Paused');
    expect(sent.filter((s) => s.path === '/api/toggle').at(-1)!.body).toEqual({ what: 'enabled', on: false });
    const { config } = (await core.call('state_get')) as { config: { enabled: boolean } };
    expect(config.enabled).toBe(false);
    await page.locator('#enabled').tap();
    await expect.poll(() => text('target'), withinAPoll).toBe('Editing: Everywhere');
  });

  test('says when the PC is gone, and when the link is old', async () => {
    await core.call('phone_stop');
    // The browser's own message for a request that found no server.
    await expect.poll(() => text('err'), withinAPoll).toBe('Failed to fetch');
    await page.screenshot({ path: `${outputDir()}/phone-control-lost.png`, fullPage: true });

    // Started again, the server has a new token (and, since the old port still lingers,
    // another port): the page's next requests reach it with the old token.
    const restarted = await startPhone(core);
    expect(restarted.token).not.toBe(link.token);
    await page.route(`${link.origin}/api/**`, async (route) => {
      const moved = route.request().url().replace(link.origin, restarted.origin);
      await route.fulfill({ response: await route.fetch({ url: moved }) });
    });
    await expect.poll(() => text('err'), withinAPoll).toBe("Open the link from Brivel Hueloft's Phone page again.");
    expect(await text('count')).toBe('3');
  });
});
