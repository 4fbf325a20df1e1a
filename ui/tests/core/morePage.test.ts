// The More page on the real program, through its page host: the start-up entry written in
// the simulated registry and read again on the next visit, and Quit ending the program.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { outputDir } from '../browser/browser';
import { goTo, shots } from '../browser/pages';
import { pagesOnProgram } from './pagesOnProgram';
import { programWithThisPage } from './realProgram';

const core = await programWithThisPage();
const open = pagesOnProgram(core);

const autostartSwitch = (page: Page) => page.getByRole('switch', { name: 'Start with Windows' });
/** Once the switch shows what the core read. */
const answered = (page: Page) => expect.poll(() => autostartSwitch(page).isEnabled()).toBe(true);

describe('on the real program', () => {
  test('More: Start with Windows switched on stays on when the page is opened again, then off', async () => {
    const page = await open('More', '.faq');
    await answered(page);
    expect(await autostartSwitch(page).getAttribute('aria-checked')).toBe('false');
    await autostartSwitch(page).click();
    await expect.poll(() => autostartSwitch(page).getAttribute('aria-checked')).toBe('true');
    expect(await core.call('autostart_get')).toBe(true);

    await page.reload();
    await goTo(page, 'More', '.faq');
    await answered(page);
    expect(await autostartSwitch(page).getAttribute('aria-checked')).toBe('true');
    await page.waitForTimeout(200);
    await shots(page, outputDir(), 'more-on-core');
    await autostartSwitch(page).click();
    await expect.poll(() => autostartSwitch(page).getAttribute('aria-checked')).toBe('false');
    expect(await core.call('autostart_get')).toBe(false);
    await page.context().close();
  });

  test('More: Quit asks first, and confirming ends the program the normal way', async () => {
    const page = await open('More', '.faq');
    await page.getByRole('button', { name: 'Quit' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByText('Quit Brivel Hueloft?').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    expect(await dialog.count()).toBe(0);
    // Still running and answering.
    expect(await core.call('app_info')).toMatchObject({ version: '1.0.0' });

    await page.getByRole('button', { name: 'Quit' }).click();
    await dialog.getByRole('button', { name: 'Quit' }).click();
    expect(await core.exit_code()).toBe(0);
    await page.context().close();
  });
});
