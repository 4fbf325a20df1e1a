// The More page in the frame, on the sample backend behind a recording bridge.
import { fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { FAQ_ENTRIES } from '../../../src/data/faq';
import { bridge, refuse } from '../bridgeStub';
import { openOnSample, wait } from './framePage';

vi.setConfig({ testTimeout: 20_000 });

vi.mock('../../../src/shell/bridge', async () => ({
  ...(await import('../bridgeStub')).bridgeModule(),
  windowControl: async () => {},
  startWindowDrag: async () => {},
}));

beforeEach(() => bridge.reset());
afterEach(() => vi.useRealTimers());

const autostart = () => screen.getByRole('switch', { name: 'Start with Windows' }) as HTMLButtonElement;

describe('Start with Windows', () => {
  test('cannot be pressed before autostart_get answers, and stays so when it fails', async () => {
    bridge.answers.set('autostart_get', refuse('no registry'));
    await openOnSample('settings');
    expect(autostart().disabled).toBe(true);
    expect(autostart().getAttribute('aria-busy')).toBe('true');
    expect(document.querySelectorAll('.toast')).toHaveLength(0);
  });

  test('the reply sets the position, never the press', async () => {
    await openOnSample('settings');
    expect(autostart().getAttribute('aria-checked')).toBe('false');
    bridge.answers.set('autostart_set', () => false);
    fireEvent.click(autostart());
    await wait(0);
    expect(bridge.sent('autostart_set')).toEqual([{ on: true }]);
    expect(autostart().getAttribute('aria-checked')).toBe('false');
    bridge.answers.set('autostart_set', refuse('Access is denied.'));
    fireEvent.click(autostart());
    await wait(0);
    expect(autostart().getAttribute('aria-checked')).toBe('false');
    expect(document.querySelectorAll('.toast')).toHaveLength(0);
    bridge.answers.delete('autostart_set');
    fireEvent.click(autostart());
    await wait(0);
    expect(autostart().getAttribute('aria-checked')).toBe('true');
  });
});

test('the subtitle carries the version, the folder is shown, and every question starts closed', async () => {
  await openOnSample('settings');
  expect(screen.getByText('Brivel Hueloft v1.0.0')).toBeTruthy();
  expect(screen.getByText('C:\\Users\\you\\AppData\\Roaming\\Brivel Hueloft')).toBeTruthy();
  const entries = [...document.querySelectorAll('details.faq')] as HTMLDetailsElement[];
  expect(entries.map((d) => d.querySelector('summary')!.textContent)).toEqual(FAQ_ENTRIES.map((e) => e.question));
  expect(entries.every((d) => !d.open)).toBe(true);
});

test('Quit asks first; Cancel sends nothing, confirming closes the dialog and then quits', async () => {
  await openOnSample('settings');
  fireEvent.click(screen.getByRole('button', { name: 'Quit' }));
  expect(screen.getByRole('dialog').textContent).toContain('Your colors, gamma and vibrance go back to normal until you start it again.');
  fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
  expect(screen.queryByRole('dialog')).toBeNull();
  fireEvent.click(screen.getByRole('button', { name: 'Quit' }));
  const confirm = screen.getAllByRole('button', { name: 'Quit' }).at(-1)!;
  expect(confirm.className).toBe('btn primary');
  fireEvent.click(confirm);
  expect(screen.queryByRole('dialog')).toBeNull();
  await wait(0);
  expect(bridge.calls.map((c) => c.command)).toEqual(['app_quit']);
});
