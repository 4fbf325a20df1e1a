// The Phone page on the real program, through its page host: switched on, its QR image
// read back to the link it shows, switched off again.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { expect, test } from 'vitest';
import { outputDir } from '../browser/browser';
import { pagesOnProgram } from './pagesOnProgram';
import { programWithThisPage } from './realProgram';

// Loopback as the local address: the link then opens on this machine, and names no private network.
const core = await programWithThisPage({
  world: { displays: [{ device: '\\\\.\\DISPLAY1' }], network: { localAddress: '127.0.0.1' } },
});
const open = pagesOnProgram(core);

test('Phone on the real program: on, its QR image reads back to the link shown, then off', async () => {
  const page = await open('Phone', '.phone-list');
  await page.getByRole('button', { name: 'Turn on' }).click();
  const image = page.locator('img.phone-qr');
  await image.waitFor();
  const link = await page.getByRole('textbox', { name: 'Phone link' }).inputValue();
  expect(link).toMatch(new RegExp(`^http://127\\.0\\.0\\.1:${core.phone_ports.first}/\\?t=[0-9a-f]{32}$`));
  const shot = `${outputDir()}/phone-qr-on-core.png`;
  writeFileSync(shot, await image.screenshot());
  expect(execFileSync('zbarimg', ['--quiet', '--raw', shot], { encoding: 'utf8' }).trim()).toBe(link);
  await page.screenshot({ path: `${outputDir()}/phone-on-core.png` });
  await page.getByRole('switch', { name: 'Phone control' }).click();
  await page.getByRole('heading', { name: 'Phone control is off' }).waitFor();
  expect(await core.call('phone_get')).toEqual({ on: false, url: null, qr: null, error: null });
  await page.context().close();
});
