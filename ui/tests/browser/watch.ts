// What a page sends to the core, seen from inside the page: every bridge command with
// the moment it left and its argument.
import type { Page } from 'playwright-core';

export interface Sent {
  at: number;
  command: string;
  args: unknown;
}

/** Installs the watch before the page's own scripts run. */
export async function watchCommands(page: Page): Promise<() => Promise<Sent[]>> {
  await page.addInitScript(() => {
    const sent: Sent[] = [];
    (window as unknown as { __sent: Sent[] }).__sent = sent;
    const original = window.fetch.bind(window);
    window.fetch = (input, init) => {
      const path = String(input);
      if (path.startsWith('/ipc/') && !path.startsWith('/ipc/window/')) {
        sent.push({ at: performance.now(), command: decodeURIComponent(path.slice(5)), args: JSON.parse(String(init?.body ?? 'null')) });
      }
      return original(input, init);
    };
  });
  return () => page.evaluate(() => (window as unknown as { __sent: Sent[] }).__sent);
}

/** Drags a range input's knob from one end of its track to a share of it, in small steps. */
export async function dragSlider(page: Page, selector: string, from: number, to: number, steps = 40, stepMs = 8): Promise<void> {
  const box = (await page.locator(selector).boundingBox())!;
  const x = (f: number) => box.x + 8 + f * (box.width - 16);
  const y = box.y + box.height / 2;
  await page.mouse.move(x(from), y);
  await page.mouse.down();
  for (let i = 1; i <= steps; i++) {
    await page.mouse.move(x(from + ((to - from) * i) / steps), y);
    await page.waitForTimeout(stepMs);
  }
  await page.mouse.up();
}
