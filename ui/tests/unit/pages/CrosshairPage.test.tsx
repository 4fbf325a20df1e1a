// The Crosshair page in the frame, on the sample backend behind a recording bridge.
import { fireEvent, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { CROSSHAIR_DEFAULTS, CROSSHAIR_SHAPES } from '../../../src/data/crosshairs';
import { encodeCrosshairCode } from '../../../src/lib/crosshairCode';
import type { SampleBackend } from '../../../src/sample/mock';
import type { Config, Crosshair } from '../../../src/types/config';
import { bridge, refuse } from '../bridgeStub';
import { ask, emit, openOnSample, wait } from './framePage';

vi.setConfig({ testTimeout: 20_000 });

vi.mock('../../../src/shell/bridge', async () => ({
  ...(await import('../bridgeStub')).bridgeModule(),
  windowControl: async () => {},
  startWindowDrag: async () => {},
}));

beforeEach(() => bridge.reset());
afterEach(() => vi.useRealTimers());

const stores = () => bridge.sent('set_crosshair').map((a) => a.crosshair as Crosshair);
const slider = (name: string) => screen.getByRole('slider', { name }) as HTMLInputElement;
const readout = (name: string) => slider(name).closest('.fader')!.querySelector('.fader-val')!.textContent;
const toasts = () => [...document.querySelectorAll('.toast')].map((t) => t.textContent);
const status = () => document.querySelector('.phead-actions .small')!.textContent;

/** A crosshair stored from elsewhere (the phone remote, say): it reaches the page as "config-changed". */
async function storedElsewhere(sample: SampleBackend, change: Partial<Crosshair>) {
  emit('config-changed', await ask<Config>(sample, 'set_crosshair', { crosshair: { ...CROSSHAIR_DEFAULTS, ...change } }));
}

describe('header and rows', () => {
  test('the status follows the stored crosshair: off, on, on with its key', async () => {
    const sample = await openOnSample('crosshair');
    expect(status()).toBe('Off');
    fireEvent.click(screen.getByRole('switch', { name: 'Crosshair' }));
    await wait(0);
    expect(stores()).toEqual([{ ...CROSSHAIR_DEFAULTS, enabled: true }]);
    expect(status()).toBe('On');
    await storedElsewhere(sample, { enabled: true, key: 117 });
    expect(status()).toBe('On \u00b7 F6 hides it');
  });

  test.each([
    ['cross', 'Length', true], ['t', 'Length', true], ['chevron', 'Length', true],
    ['dot', 'Length', false], ['circle', 'Size', true], ['box', 'Size', true],
  ])('shape %s: the size slider reads %s, gap and centre dot shown: %s', async (style, label, gapShown) => {
    await openOnSample('crosshair');
    const shapes = within(document.querySelector('.xh-settings .seg') as HTMLElement);
    fireEvent.click(shapes.getByRole('button', { name: new RegExp(`^${CROSSHAIR_SHAPES.find((s) => s.v === style)!.label}$`) }));
    await wait(0);
    expect(stores().at(-1)!.style).toBe(style);
    expect(screen.queryByRole('slider', { name: label })).not.toBeNull();
    expect(screen.queryByRole('slider', { name: 'Gap' }) !== null).toBe(gapShown);
    expect(screen.queryByRole('switch', { name: 'Center dot' }) !== null).toBe(gapShown);
  });

  test('offsets read Center, +25px and −25px', async () => {
    await openOnSample('crosshair');
    expect(readout('Move left / right')).toBe('Center');
    fireEvent.change(slider('Move left / right'), { target: { value: '25' } });
    fireEvent.change(slider('Move up / down'), { target: { value: '-25' } });
    expect([readout('Move left / right'), readout('Move up / down')]).toEqual(['+25px', '\u221225px']);
    expect(stores()).toEqual([]);
  });
});

describe('storing', () => {
  test('a drag only redraws; the release stores the whole record; the read-out resets to neutral', async () => {
    await openOnSample('crosshair');
    fireEvent.change(slider('Length'), { target: { value: '20' } });
    fireEvent.change(slider('Length'), { target: { value: '24' } });
    await wait(0);
    expect(stores()).toEqual([]);
    fireEvent.pointerUp(slider('Length'));
    await wait(0);
    expect(stores()).toEqual([{ ...CROSSHAIR_DEFAULTS, size: 24 }]);
    fireEvent.click(screen.getByRole('button', { name: '24px' }));
    await wait(0);
    expect(stores().at(-1)).toEqual({ ...CROSSHAIR_DEFAULTS, size: 8 });
  });

  test('a "config-changed" during a drag replaces the working crosshair with the stored one', async () => {
    const sample = await openOnSample('crosshair');
    fireEvent.change(slider('Thickness'), { target: { value: '9' } });
    const stored = (await ask<{ config: Config }>(sample, 'state_get')).config;
    emit('config-changed', { ...stored, crosshair: { ...CROSSHAIR_DEFAULTS, thickness: 5, gap: 11 } });
    expect([slider('Thickness').value, slider('Gap').value]).toEqual(['5', '11']);
  });

  test('a ready-made crosshair sets its seven fields and keeps opacity, outline colour, offsets and the rest', async () => {
    const sample = await openOnSample('crosshair');
    await storedElsewhere(sample, { opacity: 60, outlineColor: '#112233', offsetX: 30, offsetY: -4, enabled: true, key: 117, onlyInGame: true });
    fireEvent.click(screen.getByRole('button', { name: 'Frame' }));
    await wait(0);
    expect(stores().at(-1)).toEqual({
      ...CROSSHAIR_DEFAULTS, opacity: 60, outlineColor: '#112233', offsetX: 30, offsetY: -4, enabled: true, key: 117, onlyInGame: true,
      style: 'box', color: '#9dff5c', size: 8, thickness: 1, gap: 4, dot: true, outline: true,
    });
  });

  test('a swatch stores its colour and is the one marked', async () => {
    await openOnSample('crosshair');
    fireEvent.click(screen.getByRole('button', { name: '#ff8a3d' }));
    await wait(0);
    expect(stores().at(-1)!.color).toBe('#ff8a3d');
    expect(screen.getByRole('button', { name: '#ff8a3d' }).getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByRole('button', { name: '#c9b6ff' }).getAttribute('aria-pressed')).toBe('false');
  });
});

describe('codes', () => {
  const paste = (text: string) => {
    fireEvent.change(screen.getByRole('textbox', { name: 'Paste a crosshair code' }), { target: { value: text } });
    fireEvent.click(screen.getByRole('button', { name: 'Use' }));
  };

  test('the share field shows the working crosshair\'s code; "Use" stays off for a blank field', async () => {
    await openOnSample('crosshair');
    expect((screen.getByRole('textbox', { name: 'Crosshair code' }) as HTMLInputElement).value).toBe(encodeCrosshairCode(CROSSHAIR_DEFAULTS));
    fireEvent.change(screen.getByRole('textbox', { name: 'Paste a crosshair code' }), { target: { value: '  \t ' } });
    expect((screen.getByRole('button', { name: 'Use' }) as HTMLButtonElement).disabled).toBe(true);
  });

  test('a code is imported over the working crosshair, the field emptied and the notice shown before the store answers', async () => {
    await openOnSample('crosshair');
    const answer = bridge.fallback!;
    bridge.answers.set('set_crosshair', (a) => new Promise((ok) => setTimeout(() => ok(answer('set_crosshair', a)), 500)));
    paste(encodeCrosshairCode({ ...CROSSHAIR_DEFAULTS, style: 'circle', color: '#ffd166', enabled: true }));
    await wait(0);
    expect(toasts()).toEqual(['Crosshair imported.']);
    expect(stores()).toEqual([{ ...CROSSHAIR_DEFAULTS, style: 'circle', color: '#ffd166' }]);
    expect((screen.getByRole('textbox', { name: 'Paste a crosshair code' }) as HTMLInputElement).value).toBe('');
    expect(slider('Size')).toBeTruthy();
  });

  test('a text that is no code is refused with the notice and stays in the field', async () => {
    await openOnSample('crosshair');
    paste('BRIVEL-LOOK-abc');
    await wait(0);
    expect(toasts()).toEqual(["That isn't a Brivel crosshair code. They start with BRIVEL-AIM-."]);
    expect(stores()).toEqual([]);
    expect((screen.getByRole('textbox', { name: 'Paste a crosshair code' }) as HTMLInputElement).value).toBe('BRIVEL-LOOK-abc');
  });

  test('a store the core refuses shows its sentence and puts the stored crosshair back', async () => {
    await openOnSample('crosshair');
    bridge.answers.set('set_crosshair', refuse('size: number out of range'));
    paste(encodeCrosshairCode({ ...CROSSHAIR_DEFAULTS, size: 300, thickness: 7 }));
    await wait(0);
    expect(toasts()).toEqual(['Crosshair imported.', 'size: number out of range']);
    expect([slider('Length').value, slider('Thickness').value]).toEqual(['8', '2']);
  });
});
