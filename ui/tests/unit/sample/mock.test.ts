import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { createSampleBackend } from '../../../src/sample/mock';
import { CoreError } from '../../../src/lib/errors';
import type { Config } from '../../../src/types/config';
import type { Active, EngineStatus } from '../../../src/types/engine';
import type { DisplayInfo, DisplayTrial } from '../../../src/types/system';

// No waiting in these tests; the 40 ms answer delay is checked on its own.
const backend = (query = '') => createSampleBackend(query, 0);

/** The sentence of a failed call, which fails as the core does. */
async function fails(p: Promise<unknown>): Promise<string> {
  try {
    await p;
  } catch (e) {
    expect(e).toBeInstanceOf(CoreError);
    return (e as CoreError).message;
  }
  throw new Error('expected the call to fail');
}

describe('what the frame reads at start', () => {
  test('app_info', async () => {
    expect(await backend().call('app_info')).toEqual({
      version: '1.0.0',
      dataDir: 'C:\\Users\\you\\AppData\\Roaming\\Brivel Hueloft',
      ownExe: 'brivel hueloft.exe',
    });
  });

  test('state_get holds the sample settings and the default look on screen', async () => {
    const { config, active, engine } = (await backend().call('state_get')) as {
      config: Config; active: Active; engine: EngineStatus;
    };
    expect(config.enabled).toBe(true);
    expect(config.trayHintShown).toBe(false);
    expect(config.ui).toEqual({ accent: 'moon', startPage: 'color', closeToTray: true, compact: false });
    expect(config.defaultLook).toEqual({ ...LOOK_DEFAULTS, saturation: 230, vibrance: 50 });
    expect(config.games.map((g) => g.name)).toEqual(['Valorant', 'Counter-Strike 2']);
    expect(active).toEqual({
      look: config.defaultLook, source: { kind: 'default' }, foreground: 'brivel hueloft.exe',
      boost: 0, zoom: 100, exclusive: false,
    });
    expect(engine).toEqual({
      filterOk: true, filterError: null,
      nvidia: [{ name: '\\\\.\\DISPLAY1', originalPct: 50, currentPct: 70 }], nvidiaError: null,
      toneAmount: 1, toneError: null,
    });
    expect('zoomError' in engine).toBe(false);
  });

  test.each([
    ['', true, 1],
    ['?nofilter', false, 1],
    ['?amd', true, 0],
    ['?amd&nofilter', false, 0],
  ])('engine_status with query %j', async (query, filterOk, nvidiaCount) => {
    const engine = (await backend(query).call('engine_status')) as EngineStatus;
    expect(engine.filterOk).toBe(filterOk);
    expect(engine.filterError).toBe(filterOk ? null : "Windows' color filter didn't start (error 5).");
    expect(engine.nvidia).toHaveLength(nvidiaCount);
    expect(engine.nvidiaError).toBe(nvidiaCount ? null : 'No NVIDIA driver found (nvapi64.dll).');
  });
});

describe('live state', () => {
  test('pausing, comparing and previewing re-evaluate what is on screen, in that order of priority', async () => {
    const b = backend();
    const seen: string[] = [];
    await b.listen('active', (a) => seen.push((a as Active).source.kind));
    const preview = { ...LOOK_DEFAULTS, saturation: 140 };

    await b.call('preview_look', { look: preview });
    await b.call('set_compare', { on: true });
    await b.call('set_enabled', { on: false });
    await b.call('set_enabled', { on: true });
    await b.call('set_compare', { on: false });
    await b.call('preview_look', { look: null });
    expect(seen).toEqual(['editing', 'compare', 'paused', 'compare', 'editing', 'default']);

    await b.call('set_enabled', { on: false });
    const { active } = (await b.call('state_get')) as { active: Active };
    expect(active.look).toEqual(LOOK_DEFAULTS);
  });

  test('the exclusive word marks the live state from the first re-evaluation on', async () => {
    const b = backend('?exclusive');
    expect(((await b.call('state_get')) as { active: Active }).active.exclusive).toBe(false);
    await b.call('set_compare', { on: false });
    expect(((await b.call('state_get')) as { active: Active }).active.exclusive).toBe(true);
  });

  test('set_auto_switch and set_hotkeys emit nothing', async () => {
    const b = backend();
    const handler = vi.fn();
    await b.listen('active', handler);
    await b.listen('config-changed', handler);
    const config = (await b.call('set_auto_switch', { on: false })) as Config;
    expect(config.autoSwitch).toBe(false);
    await b.call('set_hotkeys', { hotkeys: { pause: 19, compare: 0, hide: 36 } });
    expect(handler).not.toHaveBeenCalled();
  });

  test('set_crosshair announces the new settings', async () => {
    const b = backend();
    const got: Config[] = [];
    await b.listen('config-changed', (c) => got.push(c as Config));
    const { config } = (await b.call('state_get')) as { config: Config };
    const answer = (await b.call('set_crosshair', { crosshair: { ...config.crosshair, style: 'circle' } })) as Config;
    expect(answer.crosshair.style).toBe('circle');
    expect(got.map((c) => c.crosshair.style)).toEqual(['circle']);
  });

  test('an ended subscription hears nothing more', async () => {
    const b = backend();
    const handler = vi.fn();
    const unlisten = await b.listen('active', handler);
    unlisten();
    await b.call('set_compare', { on: true });
    expect(handler).not.toHaveBeenCalled();
  });
});

describe('frame commands', () => {
  test('tray_hint_done remembers the hint and answers null', async () => {
    const b = backend();
    expect(await b.call('tray_hint_done')).toBeNull();
    expect(((await b.call('state_get')) as { config: Config }).config.trayHintShown).toBe(true);
  });

  test.each(['hide_window', 'app_quit'])('%s answers null', async (command) => {
    expect(await backend().call(command)).toBeNull();
  });

  test('set_enabled answers the whole new settings record', async () => {
    const config = (await backend().call('set_enabled', { on: false })) as Config;
    expect(config.enabled).toBe(false);
    expect(config.games).toHaveLength(2);
  });

  test('an unknown command fails with its name', async () => {
    expect(await fails(backend().call('make_coffee'))).toBe('mock: unknown command make_coffee');
  });

  test('answers are copies: changing one does not change the state', async () => {
    const b = backend();
    const first = (await b.call('state_get')) as { config: Config };
    first.config.games.length = 0;
    const again = (await b.call('state_get')) as { config: Config };
    expect(again.config.games).toHaveLength(2);
  });
});

describe('settings commands', () => {
  test('game_upsert stores a full path in capitals as the lower-case file name', async () => {
    const b = backend();
    const config = (await b.call('game_upsert', {
      exe: 'D:\\Games\\Apex\\R5APEX', name: '', look: LOOK_DEFAULTS, previousExe: null,
    })) as Config;
    expect(config.games.find((g) => g.exe === 'r5apex.exe')?.name).toBe('r5apex');
    expect(config.games.map((g) => g.name)).toEqual(['Counter-Strike 2', 'r5apex', 'Valorant']);
  });

  test('game_upsert replaces the entry it renames', async () => {
    const config = (await backend().call('game_upsert', {
      exe: 'cs2.exe', name: 'CS2', look: LOOK_DEFAULTS, previousExe: 'valorant-win64-shipping.exe',
    })) as Config;
    expect(config.games.map((g) => g.exe)).toEqual(['cs2.exe']);
  });

  test.each(['', 'C:\\Games\\', 'folder/'])('game_upsert refuses the exe %j', async (exe) => {
    const e = await fails(backend().call('game_upsert', { exe, name: 'x', look: LOOK_DEFAULTS, previousExe: null }));
    expect(e).toBe("Pick the game's .exe first.");
  });

  test.each([[500, 400], [100, 150], [250, 250]])('set_zoom with level %i stores %i', async (level, want) => {
    const zoom = { enabled: true, key: 4, toggle: false, level, onlyInGame: false, smooth: true };
    expect(((await backend().call('set_zoom', { zoom })) as Config).zoom.level).toBe(want);
  });

  test('saved_add moves a re-saved name to the end', async () => {
    const b = backend();
    await b.call('saved_add', { name: 'Bright', look: LOOK_DEFAULTS });
    const config = (await b.call('saved_add', { name: 'Night ranked', look: LOOK_DEFAULTS })) as Config;
    expect(config.saved.map((s) => s.name)).toEqual(['Bright', 'Night ranked']);
    expect(config.saved[1].look).toEqual(LOOK_DEFAULTS);
  });
});

describe('look codes', () => {
  test('a code made here reads back, text and all', async () => {
    const b = backend();
    const look = { ...LOOK_DEFAULTS, saturation: 150 };
    const code = (await b.call('share_encode', { name: 'Nuit “é”', look })) as string;
    expect(code).toMatch(/^BRIVEL-LOOK-[A-Za-z0-9_-]+$/);
    const spaced = `  ${code.slice(0, 20)}\n ${code.slice(20)} `;
    expect(await b.call('share_decode', { code: spaced })).toEqual({ name: 'Nuit “é”', look });
  });

  test.each([
    ['wrong prefix', 'HELLO', "That isn't a look code. Look codes start with BRIVEL-LOOK-."],
    ['not base64', 'BRIVEL-LOOK-!!!', 'That look code is damaged. Copy the whole code and try again.'],
    ['not JSON', `BRIVEL-LOOK-${btoa('nope')}`, 'That look code is damaged. Copy the whole code and try again.'],
  ])('share_decode refuses %s', async (_, code, want) => {
    expect(await fails(backend().call('share_decode', { code }))).toBe(want);
  });
});

describe('display trial', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  const DISPLAY1 = '\\\\.\\DISPLAY1';
  const setting = { mode: { width: 1280, height: 960, hz: 144 }, stretch: true };
  /** A call whose (zero) answer delay has run out; failures come back as their text. */
  async function call(b: ReturnType<typeof backend>, command: string, args?: object): Promise<unknown> {
    const p = b.call(command, args).catch((e: unknown) => ({ failed: (e as CoreError).message }));
    await vi.advanceTimersByTimeAsync(0);
    return p;
  }
  const current = async (b: ReturnType<typeof backend>) =>
    ((await call(b, 'display_list')) as DisplayInfo[])[0].current;

  test('the first trial has token 2 and reverts by itself after 15 s', async () => {
    const b = backend();
    const reverted: DisplayTrial[] = [];
    await b.listen('display-reverted', (t) => reverted.push(t as DisplayTrial));
    const trial = (await call(b, 'display_try', { device: DISPLAY1, setting })) as DisplayTrial;
    expect(trial).toMatchObject({ token: 2, device: DISPLAY1, seconds: 15, applied: setting });
    expect(trial.previous.mode).toEqual({ width: 1920, height: 1080, hz: 240 });
    expect(await current(b)).toEqual(setting);

    await vi.advanceTimersByTimeAsync(15_000);
    expect(reverted.map((t) => t.token)).toEqual([2]);
    expect((await current(b)).mode.hz).toBe(240);
    expect(await call(b, 'display_revert', { token: 2 })).toBe('timedOut');
  });

  test('after two trials only the second can be kept, and the first timer does nothing', async () => {
    const b = backend();
    const reverted = vi.fn();
    await b.listen('display-reverted', reverted);
    await call(b, 'display_try', { device: DISPLAY1, setting });
    await vi.advanceTimersByTimeAsync(5_000);
    expect(((await call(b, 'display_try', { device: DISPLAY1, setting })) as DisplayTrial).token).toBe(3);

    expect(await call(b, 'display_keep', { token: 2 })).toEqual({ failed: 'That change already timed out and was undone.' });
    await vi.advanceTimersByTimeAsync(10_000); // the first trial's timer fires
    expect(reverted).not.toHaveBeenCalled();
    expect(await call(b, 'display_keep', { token: 3 })).toBe('kept');
    await vi.advanceTimersByTimeAsync(15_000);
    expect(reverted).not.toHaveBeenCalled();
    expect(await current(b)).toEqual(setting);
  });

  test('reverting by hand puts the previous mode back', async () => {
    const b = backend();
    await call(b, 'display_try', { device: DISPLAY1, setting });
    expect(await call(b, 'display_revert', { token: 2 })).toBe('reverted');
    expect((await current(b)).mode.hz).toBe(240);
  });

  test('a device that is not a sample display fails', async () => {
    const answer = await call(backend(), 'display_try', { device: '\\\\.\\DISPLAY9', setting });
    expect(answer).toHaveProperty('failed');
  });
});

test('answers come after 40 ms', async () => {
  vi.useFakeTimers();
  try {
    const b = createSampleBackend('');
    let done = false;
    void b.call('app_info').then(() => (done = true));
    await vi.advanceTimersByTimeAsync(39);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
  } finally {
    vi.useRealTimers();
  }
});
