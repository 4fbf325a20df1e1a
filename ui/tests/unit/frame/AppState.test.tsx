// The boot sequence and the shared state, against a scripted bridge.
import { act, render, screen } from '@testing-library/react';
import { memo } from 'react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { sampleConfig, SAMPLE_APP_INFO } from '../../../src/sample/sampleState';
import {
  AppStateProvider, useAppState, useLive, useSettings, useToast, type AppState,
} from '../../../src/frame/AppState';
import type { Config } from '../../../src/types/config';

type Handler = (payload: unknown) => void;
const bridge = vi.hoisted(() => ({
  calls: [] as string[],
  answers: new Map<string, () => Promise<unknown>>(),
  handlers: new Map<string, Handler>(),
  unlistened: [] as string[],
}));

vi.mock('../../../src/shell/bridge', () => ({
  invokeCommand: (command: string) => {
    bridge.calls.push(command);
    const answer = bridge.answers.get(command);
    return answer ? answer() : Promise.reject(`no answer for ${command}`);
  },
  listenEvent: async (name: string, handler: Handler) => {
    bridge.calls.push(`listen ${name}`);
    bridge.handlers.set(name, handler);
    return () => bridge.unlistened.push(name);
  },
}));

let state: AppState;
function Probe() {
  state = useAppState();
  return <div data-testid="page">{state.page}</div>;
}

function snapshot(change: (c: Config) => void = () => {}) {
  const config = sampleConfig();
  change(config);
  return { config, active: { source: { kind: 'default' }, boost: 0, zoom: 100 }, engine: { filterOk: true } };
}

beforeEach(() => {
  vi.useFakeTimers();
  bridge.calls.length = 0;
  bridge.unlistened.length = 0;
  bridge.handlers.clear();
  bridge.answers.clear();
  bridge.answers.set('app_info', async () => SAMPLE_APP_INFO);
  bridge.answers.set('state_get', async () => snapshot());
  bridge.answers.set('engine_status', async () => ({ filterOk: false }));
});
afterEach(() => {
  vi.useRealTimers();
  document.documentElement.removeAttribute('data-accent');
  document.documentElement.removeAttribute('data-compact');
});

async function mount() {
  const view = render(<AppStateProvider><Probe /></AppStateProvider>);
  await act(async () => {
    await vi.advanceTimersByTimeAsync(0);
  });
  return view;
}

describe('boot', () => {
  test('reads app_info, then the state, then subscribes; the engine report again after 1500 ms', async () => {
    await mount();
    expect(bridge.calls).toEqual(['app_info', 'state_get', 'listen active', 'listen config-changed', 'listen boost-setup']);
    expect(state.info).toEqual(SAMPLE_APP_INFO);
    expect(state.config?.games).toHaveLength(2);
    expect(state.engine).toEqual({ filterOk: true });

    await act(async () => {
      await vi.advanceTimersByTimeAsync(1499);
    });
    expect(bridge.calls).not.toContain('engine_status');
    await act(async () => {
      await vi.advanceTimersByTimeAsync(1);
    });
    expect(bridge.calls.at(-1)).toBe('engine_status');
    expect(state.engine).toEqual({ filterOk: false });
  });

  test('a failing engine_status keeps the report of the state', async () => {
    bridge.answers.set('engine_status', () => Promise.reject('busy'));
    await mount();
    await act(async () => {
      await vi.advanceTimersByTimeAsync(1500);
    });
    expect(state.engine).toEqual({ filterOk: true });
  });

  test('a failing state_get leaves no configuration', async () => {
    bridge.answers.set('state_get', () => Promise.reject('down'));
    await mount();
    expect(state.config).toBeNull();
    expect(state.info).toEqual(SAMPLE_APP_INFO);
  });

  test('unmounting ends every subscription', async () => {
    const view = await mount();
    view.unmount();
    await act(async () => {
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(bridge.unlistened.sort()).toEqual(['active', 'boost-setup', 'config-changed']);
  });
});

describe('start page', () => {
  test('the first state opens its start page even if the user moved on meanwhile', async () => {
    let release!: () => void;
    bridge.answers.set('state_get', () => new Promise((ok) => {
      release = () => ok(snapshot((c) => { c.ui.startPage = 'boost'; }));
    }));
    await mount();
    act(() => state.go('library'));
    expect(screen.getByTestId('page').textContent).toBe('library');
    await act(async () => {
      release();
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(screen.getByTestId('page').textContent).toBe('boost');
  });

  test('a later reload does not move the page again', async () => {
    bridge.answers.set('state_get', async () => snapshot((c) => { c.ui.startPage = 'games'; }));
    await mount();
    expect(state.page).toBe('games');
    act(() => state.go('color'));
    await act(async () => {
      await state.reload();
    });
    expect(state.page).toBe('color');
  });

  test.each(['customize', 'ask'])('startPage %s opens on Color', async (startPage) => {
    bridge.answers.set('state_get', async () => snapshot((c) => { c.ui.startPage = startPage; }));
    await mount();
    expect(state.page).toBe('color');
  });
});

describe('events', () => {
  test('config-changed and active replace their parts whole', async () => {
    await mount();
    const next = sampleConfig();
    next.enabled = false;
    act(() => bridge.handlers.get('config-changed')!(next));
    expect(state.config).toEqual(next);
    act(() => bridge.handlers.get('active')!({ source: { kind: 'paused' }, boost: 0, zoom: 100 }));
    expect(state.active?.source.kind).toBe('paused');
  });

  test('boost-setup shows the setup as a notice', async () => {
    await mount();
    act(() => bridge.handlers.get('boost-setup')!('Setup 2'));
    expect(state.toasts.map((t) => [t.kind, t.text])).toEqual([['info', 'Dira Zured: Setup 2']]);
  });

  test('the accent and compact attributes follow the settings', async () => {
    await mount();
    expect(document.documentElement.hasAttribute('data-accent')).toBe(false);
    const rose = sampleConfig();
    rose.ui = { ...rose.ui, accent: 'rose', compact: true };
    act(() => bridge.handlers.get('config-changed')!(rose));
    expect(document.documentElement.getAttribute('data-accent')).toBe('rose');
    expect(document.documentElement.hasAttribute('data-compact')).toBe(true);
  });
});

test('deleting the edited game switches the target back to the everywhere look', async () => {
  await mount();
  act(() => state.setTarget({ kind: 'game', exe: 'cs2.exe' }));
  expect(state.target).toEqual({ kind: 'game', exe: 'cs2.exe' });
  const without = sampleConfig();
  without.games = without.games.filter((g) => g.exe !== 'cs2.exe');
  act(() => state.setConfig(without));
  expect(state.target).toEqual({ kind: 'default' });
  // and it stays there when the game comes back
  act(() => state.setConfig(sampleConfig()));
  expect(state.target).toEqual({ kind: 'default' });
});

describe('each part of the state redraws only what reads it', () => {
  const draws = { settings: 0, live: 0, notify: 0 };
  // memo: a parent drawing again must not count; only a change of what each one reads.
  const SettingsReader = memo(function SettingsReader() {
    useSettings();
    draws.settings += 1;
    return null;
  });
  const LiveReader = memo(function LiveReader() {
    useLive();
    draws.live += 1;
    return null;
  });
  const Notifier = memo(function Notifier() {
    useToast();
    draws.notify += 1;
    return null;
  });

  test('an "active" event redraws the live readers; a notice redraws no one who only shows notices', async () => {
    render(
      <AppStateProvider>
        <SettingsReader />
        <LiveReader />
        <Notifier />
        <Probe />
      </AppStateProvider>,
    );
    await act(async () => {
      await vi.advanceTimersByTimeAsync(0);
    });
    const before = { ...draws };

    act(() => bridge.handlers.get('active')!({ source: { kind: 'paused' }, boost: 0, zoom: 100 }));
    expect(draws.live).toBe(before.live + 1);
    expect(draws.settings).toBe(before.settings);

    act(() => state.toast('good', 'Saved.'));
    expect(draws).toEqual({ ...before, live: before.live + 1 });

    act(() => state.setConfig(sampleConfig()));
    expect(draws.settings).toBe(before.settings + 1);
    expect(draws.live).toBe(before.live + 1);
    expect(draws.notify).toBe(before.notify);
  });
});
