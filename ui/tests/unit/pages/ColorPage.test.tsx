// The Color page in the frame, on the sample backend behind a bridge that records every call.
import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { AppFrame } from '../../../src/frame/AppFrame';
import { AppStateProvider, useNavigation } from '../../../src/frame/AppState';
import { createSampleBackend } from '../../../src/sample/mock';
import type { Config, Look } from '../../../src/types/config';
import { bridge, refuse } from '../bridgeStub';

// Each step draws the whole frame; a loaded machine needs more than the default time.
vi.setConfig({ testTimeout: 20_000 });

vi.mock('../../../src/shell/bridge', async () => ({
  ...(await import('../bridgeStub')).bridgeModule(),
  windowControl: async () => {},
  startWindowDrag: async () => {},
}));

let go: (page: 'library' | 'color') => void;
function Nav() {
  go = useNavigation().go;
  return null;
}

// jsdom has no scrolling; the frame scrolls its content area to the top on every page.
Element.prototype.scrollTo ??= () => {};

let sample: ReturnType<typeof createSampleBackend>;
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'performance', 'Date'] });
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
  bridge.reset();
  sample = createSampleBackend('', 0);
  bridge.fallback = (command, args) => sample.call(command, args);
});
afterEach(() => {
  vi.useRealTimers();
});

const wait = (ms: number) => act(async () => {
  await vi.advanceTimersByTimeAsync(ms);
});

/** A command straight to the sample backend, past its (zero) answer delay. */
async function ask<T>(command: string, args?: object): Promise<T> {
  const answer = sample.call(command, args);
  await vi.advanceTimersByTimeAsync(0);
  return (await answer) as T;
}

/** Opens the frame on Color, after `setup` has put the sample backend in the state wanted. */
async function open(setup?: () => Promise<unknown>) {
  await setup?.();
  render(<AppStateProvider><Nav /><AppFrame /></AppStateProvider>);
  await wait(1000); // past the start; the first previews must not count against the throttle
  bridge.calls.length = 0;
}

const SAMPLE_DEFAULT = { ...LOOK_DEFAULTS, saturation: 230, vibrance: 50 };
const NIGHT_RANKED = { ...LOOK_DEFAULTS, saturation: 180, contrast: 110, blue: 104, shadows: 20 };

const slider = (name: string) => screen.getByRole('slider', { name }) as HTMLInputElement;
const previews = () => bridge.sent('preview_look').map((a) => (a.look as Look | null)?.saturation ?? null);

describe('live preview', () => {
  test('nothing is sent when the page opens', async () => {
    await open();
    await wait(200);
    expect(bridge.calls.map((c) => c.command)).toEqual([]);
  });

  test('a burst within 50 ms: one preview at once, one more with the last value 50 ms after the last change', async () => {
    await open();
    for (const v of [231, 232, 233, 234]) {
      fireEvent.change(slider('Saturation'), { target: { value: String(v) } });
      await wait(10);
    }
    expect(previews()).toEqual([231]);
    await wait(39);
    expect(previews()).toEqual([231]);
    await wait(1);
    expect(previews()).toEqual([231, 234]);
    await wait(200);
    expect(previews()).toEqual([231, 234]);
    expect(bridge.sent('set_default_look')).toEqual([]);
  });

  test('a steady drag sends at most one preview per 50 ms', async () => {
    await open();
    const sent: number[] = [];
    for (let v = 0; v < 30; v++) {
      fireEvent.change(slider('Saturation'), { target: { value: String(100 + v) } });
      if (previews().length > sent.length) sent.push(performance.now());
      await wait(7);
    }
    await wait(60);
    const gaps = sent.slice(1).map((t, i) => t - sent[i]);
    expect(gaps.every((g) => g > 50)).toBe(true);
    expect(previews().at(-1)).toBe(129);
  });

  test('leaving the page cancels the pending preview and hands the screen back', async () => {
    await open();
    fireEvent.change(slider('Saturation'), { target: { value: '240' } });
    fireEvent.change(slider('Saturation'), { target: { value: '241' } });
    act(() => go('library'));
    await wait(100);
    expect(previews()).toEqual([240, null]);
    expect(bridge.sent('set_compare')).toEqual([{ on: false }]);
  });
});

describe('storing', () => {
  test('every release stores, also without a move, and the stored answer becomes the settings', async () => {
    await open();
    fireEvent.pointerUp(slider('Saturation'));
    fireEvent.keyUp(slider('Contrast'), { key: 'ArrowRight' });
    await wait(0);
    expect(bridge.sent('set_default_look')).toEqual([
      { look: SAMPLE_DEFAULT },
      { look: SAMPLE_DEFAULT },
    ]);
    fireEvent.change(slider('Contrast'), { target: { value: '120' } });
    fireEvent.pointerUp(slider('Contrast'));
    await wait(0);
    expect(bridge.sent('set_default_look').at(-1)).toEqual({ look: { ...LOOK_DEFAULTS, saturation: 230, vibrance: 50, contrast: 120 } });
    expect(slider('Contrast').value).toBe('120');
  });

  test('Reset previews and stores the neutral look, vibrance null included', async () => {
    await open();
    fireEvent.click(screen.getByRole('button', { name: 'Reset' }));
    await wait(0);
    expect(bridge.sent('set_default_look')).toEqual([{ look: LOOK_DEFAULTS }]);
    expect(bridge.sent('preview_look')).toEqual([{ look: LOOK_DEFAULTS }]);
    expect(screen.getByText('Driver default')).toBeTruthy();
  });

  test('a refused store shows the sentence and keeps the working look', async () => {
    bridge.answers.set('set_default_look', refuse('Saving failed.'));
    await open();
    fireEvent.change(slider('Saturation'), { target: { value: '250' } });
    fireEvent.pointerUp(slider('Saturation'));
    await wait(0);
    expect(screen.getByText('Saving failed.')).toBeTruthy();
    expect(slider('Saturation').value).toBe('250');
  });

  test('the same stored look arriving again does not reset a moved slider; a different one does', async () => {
    await open();
    fireEvent.change(slider('Contrast'), { target: { value: '130' } });
    const same = (await ask<{ config: Config }>('state_get')).config;
    act(() => bridge.handlers.get('config-changed')!(structuredClone(same)));
    expect(slider('Contrast').value).toBe('130');
    act(() => bridge.handlers.get('config-changed')!({ ...same, defaultLook: { ...same.defaultLook, contrast: 90 } }));
    expect(slider('Contrast').value).toBe('90');
  });
  test('answers in any order and echoes of them never put back a value the user has stepped past', async () => {
    const held: (() => void)[] = [];
    bridge.answers.set('set_default_look', (args) => new Promise((resolve) => {
      held.push(() => void sample.call('set_default_look', args).then(resolve));
    }));
    await open();
    const step = (value: string) => {
      fireEvent.change(slider('Contrast'), { target: { value } });
      fireEvent.keyUp(slider('Contrast'));
    };
    step('101');
    step('102');
    const answerOf101 = held[0]!;
    held[1]!();
    await wait(0);
    answerOf101();
    await wait(0);
    expect(slider('Contrast').value).toBe('102');
    // The settings kept the newest answer: the page opened afresh shows it too.
    act(() => go('library'));
    act(() => go('color'));
    await wait(0);
    expect(slider('Contrast').value).toBe('102');

    // "config-changed" carrying a store of the user's, after a further step.
    step('103');
    step('104');
    const stored = (await ask<{ config: Config }>('state_get')).config;
    act(() => bridge.handlers.get('config-changed')!({ ...stored, defaultLook: { ...stored.defaultLook, contrast: 103 } }));
    expect(slider('Contrast').value).toBe('104');
  });
});

describe('vibrance', () => {
  test('off: disabled at 50, "Driver default", "Use vibrance"; switching on previews and stores 50', async () => {
    await open(() => ask('set_default_look', { look: { ...SAMPLE_DEFAULT, vibrance: null } }));
    expect(slider('Vibrance').disabled).toBe(true);
    expect(slider('Vibrance').value).toBe('50');
    expect(screen.getByText('Driver default')).toBeTruthy();
    const sw = screen.getByRole('switch', { name: 'Use vibrance' });
    fireEvent.click(sw);
    await wait(0);
    expect(bridge.sent('set_default_look').map((a) => (a.look as Look).vibrance)).toEqual([50]);
    expect(bridge.sent('preview_look').map((a) => (a.look as Look).vibrance)).toEqual([50]);
    expect(screen.getByRole('switch', { name: "Leave the driver's vibrance alone" })).toBeTruthy();
  });

  test('a look with a missing field is shown and sent with the neutral value, never null', async () => {
    await open(() => ask('set_default_look', { look: { ...SAMPLE_DEFAULT, contrast: undefined, gamma: Number.NaN } }));
    expect(slider('Contrast').value).toBe('100');
    fireEvent.pointerUp(slider('Gamma'));
    await wait(0);
    expect(bridge.sent('set_default_look')[0].look).toEqual({ ...LOOK_DEFAULTS, saturation: 230, vibrance: 50 });
  });
});

describe('edit target', () => {
  test('editing a game stores with game_upsert; when the game goes, the page edits the everywhere look', async () => {
    await open();
    fireEvent.change(screen.getByRole('combobox', { name: "Which look you're editing" }), { target: { value: 'cs2.exe' } });
    expect(screen.getByText('Editing the Counter-Strike 2 look. It switches on by itself when the game is in front.')).toBeTruthy();
    expect(slider('Saturation').value).toBe('165');
    expect(bridge.sent('preview_look')).toEqual([]);
    fireEvent.pointerUp(slider('Saturation'));
    await wait(0);
    expect(bridge.sent('game_upsert')).toEqual([{
      exe: 'cs2.exe', name: 'Counter-Strike 2', previousExe: 'cs2.exe', look: { ...LOOK_DEFAULTS, saturation: 165, vibrance: 80 },
    }]);

    await act(async () => {
      bridge.handlers.get('config-changed')!(await ask('game_remove', { exe: 'cs2.exe' }));
    });
    await wait(0);
    expect(screen.getByText('Scene looks are starting points. The sliders work in whatever you play.')).toBeTruthy();
    expect(slider('Saturation').value).toBe('230');
  });

  test('with no game looks there is no target choice', async () => {
    await open(async () => {
      await ask('game_remove', { exe: 'cs2.exe' });
      await ask('game_remove', { exe: 'valorant-win64-shipping.exe' });
    });
    expect(screen.queryByRole('combobox', { name: "Which look you're editing" })).toBeNull();
  });

  test('editing a cs2.exe game opens the scene looks on Counter-Strike 2', async () => {
    await open();
    fireEvent.change(screen.getByRole('combobox', { name: "Which look you're editing" }), { target: { value: 'cs2.exe' } });
    act(() => go('library'));
    act(() => go('color'));
    await wait(0);
    expect((screen.getByRole('combobox', { name: 'Scene look group' }) as HTMLSelectElement).value).toBe('cs2');
  });
});

describe('scene looks and saved looks', () => {
  const group = () => screen.getByRole('combobox', { name: 'Scene look group' });
  const marked = () => [...document.querySelectorAll('.thumb.on .name')].map((n) => n.textContent);

  test('a thumbnail applies its whole look at once and is marked; moving a slider removes the mark', async () => {
    await open();
    fireEvent.click(screen.getByTitle('Vivid and a little cool. Great for bright games.'));
    await wait(0);
    const aurora = { ...LOOK_DEFAULTS, saturation: 175, vibrance: 75, contrast: 104, temperature: -12 };
    expect(bridge.sent('preview_look')).toEqual([{ look: aurora }]);
    expect(bridge.sent('set_default_look')).toEqual([{ look: aurora }]);
    expect(marked()).toEqual(['Aurora']);
    fireEvent.change(slider('Saturation'), { target: { value: '176' } });
    expect(marked()).toEqual([]);
  });

  test('Holo Sight stores saturation 300 and vibrance 100 unclamped', async () => {
    await open();
    fireEvent.change(group(), { target: { value: 'grimholt' } });
    fireEvent.click(screen.getByTitle('Strong colors so red dots and holos pop.'));
    await wait(0);
    expect(bridge.sent('set_default_look')[0].look).toMatchObject({ saturation: 300, vibrance: 100, temperature: -20 });
  });

  test('the delete button targets the first saved look equal to the working look, after a confirmation', async () => {
    await open(() => ask('saved_add', { name: 'Twin', look: NIGHT_RANKED }));
    const trash = screen.getByRole('button', { name: 'Delete this saved look' }) as HTMLButtonElement;
    expect(trash.disabled).toBe(true);
    fireEvent.change(group(), { target: { value: 'yours' } });
    expect(screen.getByRole('option', { name: 'Your looks (2)' })).toBeTruthy();
    fireEvent.click(screen.getAllByTitle('Twin')[0]);
    await wait(0);
    expect(marked()).toEqual(['Night ranked', 'Twin']);
    fireEvent.click(trash);
    expect(screen.getByRole('dialog').textContent).toContain('Delete \u201cNight ranked\u201d?');
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    await wait(0);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(bridge.sent('saved_remove')).toEqual([{ name: 'Night ranked' }]);
    expect(screen.getByRole('option', { name: 'Your looks (1)' })).toBeTruthy();
  });

  test('with no saved looks the group shows the empty text', async () => {
    await open(() => ask('saved_remove', { name: 'Night ranked' }));
    fireEvent.change(group(), { target: { value: 'yours' } });
    expect(screen.getByText('No saved looks yet. Set the sliders, then press Save look.')).toBeTruthy();
  });

  test('saving under an existing name with spaces around it replaces it; other letter case is a new name', async () => {
    await open();
    fireEvent.click(screen.getByRole('button', { name: 'Save look' }));
    const field = screen.getByPlaceholderText('e.g. Night ranked') as HTMLInputElement;
    expect(document.activeElement).toBe(field);
    expect(field.maxLength).toBe(40);
    const confirm = () => screen.getByRole('button', { name: /^(Save|Replace)$/ }) as HTMLButtonElement;
    expect(confirm().disabled).toBe(true);
    fireEvent.keyDown(field, { key: 'Enter' });
    fireEvent.change(field, { target: { value: 'night ranked' } });
    expect(confirm().textContent).toBe('Save');
    fireEvent.change(field, { target: { value: '  Night ranked ' } });
    expect(screen.getByText('A look with that name exists. Saving replaces it.')).toBeTruthy();
    expect(confirm().textContent).toBe('Replace');
    fireEvent.keyDown(field, { key: 'Enter' });
    await wait(0);
    expect(bridge.sent('saved_add')).toEqual([{ name: 'Night ranked', look: { ...LOOK_DEFAULTS, saturation: 230, vibrance: 50 } }]);
    expect(screen.getByText('Saved \u201cNight ranked\u201d to Your looks.')).toBeTruthy();
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  test('a refused save keeps the dialog and the typed name', async () => {
    bridge.answers.set('saved_add', refuse('Disk full.'));
    await open();
    fireEvent.click(screen.getByRole('button', { name: 'Save look' }));
    fireEvent.change(screen.getByPlaceholderText('e.g. Night ranked'), { target: { value: 'Mine' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await wait(0);
    expect(screen.getByText('Disk full.')).toBeTruthy();
    expect((screen.getByPlaceholderText('e.g. Night ranked') as HTMLInputElement).value).toBe('Mine');
  });

  test('names from the settings are shown as text, never as markup', async () => {
    const name = '<img src=x onerror=alert(1)>';
    await open(() => ask('saved_add', { name, look: NIGHT_RANKED }));
    fireEvent.change(group(), { target: { value: 'yours' } });
    expect(screen.getByText(name)).toBeTruthy();
    expect(document.querySelector('.thumbs img')).toBeNull();
  });
});

describe('badge and compare', () => {
  test('Paused whatever the live state says; Live with the reason otherwise', async () => {
    await open();
    const badge = () => document.querySelector('.phead .live')!.textContent;
    act(() => bridge.handlers.get('active')!({ look: LOOK_DEFAULTS, source: { kind: 'game', exe: 'a.exe', name: 'Apex' }, foreground: null, boost: 0, zoom: 100, exclusive: false }));
    expect(badge()).toBe('Live· Apex');
    const config = await ask<Config>('set_enabled', { on: false });
    act(() => bridge.handlers.get('config-changed')!(config));
    expect(badge()).toBe('Paused');
  });

  test('compare is on while held, only changes are sent, and leaving turns it off', async () => {
    await open();
    const button = screen.getByRole('button', { name: 'Compare' });
    fireEvent.pointerDown(button);
    fireEvent.pointerDown(button);
    expect(button.className).toBe('btn held');
    fireEvent.pointerLeave(button);
    fireEvent.pointerUp(button);
    fireEvent.pointerDown(button);
    act(() => go('library'));
    expect(bridge.sent('set_compare')).toEqual([{ on: true }, { on: false }, { on: true }, { on: false }]);
  });

  test('engine report: no NVIDIA note before it comes; the filter band and the tone note while reported', async () => {
    const snapshot = await ask<object>('state_get');
    bridge.answers.set('state_get', () => ({ ...snapshot, engine: null }));
    const troubled = {
      filterOk: false, filterError: "Windows' color filter didn't start (error 5).", nvidia: [{ name: 'D1', originalPct: 50, currentPct: 50 }],
      nvidiaError: null, toneAmount: 0.5, toneError: 'Windows allows only half of the tone curve.',
    };
    bridge.answers.set('engine_status', () => troubled);
    await open();
    expect(screen.getByText('No NVIDIA card: only past 100 works')).toBeTruthy();
    expect(document.querySelector('.banner, .foot-note')).toBeNull();
    await wait(600);
    expect(screen.getByRole('alert').textContent)
      .toBe("Windows' color filter didn't start (error 5). Saturation can't reach the screen right now.");
    expect(document.querySelector('.foot-note')!.textContent).toBe('Windows allows only half of the tone curve.');
    expect(screen.getByText('Past 100 Brivel adds the rest')).toBeTruthy();
  });
});
