// The development sample backend: answers every command of the core from a small
// in-memory state, so that the page works in a plain browser without the core.
// Nothing is kept: a reload starts again from the sample state.
import { LOOK_DEFAULTS } from '../data/lookDefaults';
import {
  SAMPLE_APP_INFO, SAMPLE_FOREGROUND, SAMPLE_INSTALLED_GAMES, SAMPLE_PHONE_URL,
  SAMPLE_RUNNING_APPS, sampleConfig, sampleDisplays, sampleQrSvg,
} from './sampleState';
import { CoreError } from '../lib/errors';
import type { Config, GameLook, Look } from '../types/config';
import type { Active, EngineStatus } from '../types/engine';
import type { CommandAnswer, CommandArgs, CommandName, SharedLook } from '../types/ipc';
import type { DisplayTrial, PhoneStatus } from '../types/system';

type Handler = (payload: unknown) => void;

const LOOK_CODE_PREFIX = 'BRIVEL-LOOK-';
const NOT_A_CODE = "That isn't a look code. Look codes start with BRIVEL-LOOK-.";
const DAMAGED_CODE = 'That look code is damaged. Copy the whole code and try again.';
const PICK_EXE = "Pick the game's .exe first.";
const TIMED_OUT = 'That change already timed out and was undone.';
const NO_DISPLAY = "That display isn't connected any more.";
const TRIAL_MS = 15_000;

export interface SampleBackend {
  call(command: string, args?: object): Promise<unknown>;
  listen(name: string, handler: Handler): Promise<() => void>;
}

function engineStatus(query: string): EngineStatus {
  const noFilter = query.includes('nofilter');
  const amd = query.includes('amd');
  return {
    filterOk: !noFilter,
    filterError: noFilter ? "Windows' color filter didn't start (error 5)." : null,
    nvidia: amd ? [] : [{ name: '\\\\.\\DISPLAY1', originalPct: 50, currentPct: 70 }],
    nvidiaError: amd ? 'No NVIDIA driver found (nvapi64.dll).' : null,
    toneAmount: 1,
    toneError: null,
  };
}

function encodeLookCode(name: unknown, look: unknown): string {
  const bytes = new TextEncoder().encode(JSON.stringify({ name, look }));
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return LOOK_CODE_PREFIX + btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function decodeLookCode(code: unknown): unknown {
  const text = String(code ?? '').replace(/\s+/g, '');
  if (!text.startsWith(LOOK_CODE_PREFIX)) throw new CoreError(NOT_A_CODE);
  try {
    const b64 = text.slice(LOOK_CODE_PREFIX.length).replace(/-/g, '+').replace(/_/g, '/');
    const binary = atob(b64);
    const bytes = Uint8Array.from(binary, (ch) => ch.charCodeAt(0));
    return JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
  } catch {
    throw new CoreError(DAMAGED_CODE);
  }
}

/** The stored form of a game's exe, or "" when nothing usable is left. */
function sampleExeName(exe: unknown): string {
  const lower = String(exe ?? '').toLowerCase();
  const last = lower.slice(Math.max(lower.lastIndexOf('/'), lower.lastIndexOf('\\')) + 1);
  if (last === '') return '';
  return last.endsWith('.exe') ? last : `${last}.exe`;
}

export function createSampleBackend(query: string, delayMs = 40): SampleBackend {
  const config: Config = sampleConfig();
  let active: Active = {
    look: { ...config.defaultLook },
    source: { kind: 'default' },
    foreground: SAMPLE_FOREGROUND,
    boost: 0,
    zoom: 100,
    exclusive: false,
  };
  let editing: Look | null = null;
  let compare = false;
  const engine = engineStatus(query);
  let phone: PhoneStatus = { on: false, url: null, qr: null, error: null };
  let autostart = false;
  const displays = sampleDisplays();
  let trial: DisplayTrial | null = null;
  let trialCounter = 1;
  const subscribers = new Map<string, Set<Handler>>();

  // Answers are copies: a caller that changes an answer must not change the state.
  const copy = <T>(value: T): T => structuredClone(value);

  function emit(name: string, payload: unknown): void {
    for (const h of [...(subscribers.get(name) ?? [])]) h(copy(payload));
  }

  function reevaluate(): void {
    let look: Look;
    let kind: 'paused' | 'compare' | 'editing' | 'default';
    if (!config.enabled) [look, kind] = [{ ...LOOK_DEFAULTS }, 'paused'];
    else if (compare) [look, kind] = [{ ...LOOK_DEFAULTS }, 'compare'];
    else if (editing) [look, kind] = [editing, 'editing'];
    else [look, kind] = [config.defaultLook, 'default'];
    active = {
      look: copy(look),
      source: { kind },
      foreground: SAMPLE_FOREGROUND,
      boost: 0,
      zoom: 100,
      exclusive: query.includes('exclusive'),
    };
    emit('active', active);
  }

  function display(device: unknown) {
    const d = displays.find((x) => x.device === device);
    if (!d) throw new CoreError(NO_DISPLAY);
    return d;
  }

  function upsertGame(a: CommandArgs<'game_upsert'>): void {
    const exe = sampleExeName(a.exe);
    if (exe === '') throw new CoreError(PICK_EXE);
    const given = typeof a.name === 'string' ? a.name : '';
    const entry: GameLook = {
      exe,
      name: given.trim() === '' ? exe.slice(0, -'.exe'.length) : given,
      look: a.look,
    };
    config.games = config.games.filter((g) => g.exe !== exe && g.exe !== a.previousExe);
    config.games.push(entry);
    config.games.sort((x, y) => x.name.localeCompare(y.name));
  }

  function tryDisplay(a: CommandArgs<'display_try'>): DisplayTrial {
    const d = display(a.device);
    trialCounter += 1;
    const mine: DisplayTrial = {
      token: trialCounter,
      device: d.device,
      previous: copy(d.current),
      applied: copy(a.setting),
      seconds: 15,
    };
    trial = mine;
    d.current = copy(mine.applied);
    setTimeout(() => {
      if (trial?.token !== mine.token) return;
      d.current = copy(mine.previous);
      trial = null;
      emit('display-reverted', mine);
    }, TRIAL_MS);
    return mine;
  }

  // One handler a command, typed by the page's own command table: a command the core
  // changes fails the type check here too.
  const handlers: { [C in CommandName]: (a: CommandArgs<C>) => CommandAnswer<C> } = {
    app_info: () => SAMPLE_APP_INFO,
    state_get: () => ({ config, active, engine }),
    engine_status: () => engine,
    set_enabled: (a) => { config.enabled = a.on; reevaluate(); return config; },
    set_auto_switch: (a) => { config.autoSwitch = a.on; return config; },
    set_default_look: (a) => { config.defaultLook = a.look; reevaluate(); return config; },
    preview_look: (a) => { editing = a.look ?? null; reevaluate(); return null; },
    set_compare: (a) => { compare = a.on; reevaluate(); return null; },
    game_upsert: (a) => { upsertGame(a); return config; },
    game_remove: (a) => { config.games = config.games.filter((g) => g.exe !== a.exe); return config; },
    saved_add: (a) => {
      config.saved = config.saved.filter((s) => s.name !== a.name);
      config.saved.push({ name: a.name, look: a.look });
      return config;
    },
    saved_remove: (a) => { config.saved = config.saved.filter((s) => s.name !== a.name); return config; },
    set_dark_boost: (a) => { config.darkBoost = a.boost; return config; },
    set_zoom: (a) => { config.zoom = { ...a.zoom, level: Math.min(400, Math.max(150, a.zoom.level)) }; return config; },
    set_crosshair: (a) => {
      config.crosshair = a.crosshair;
      emit('config-changed', config);
      return config;
    },
    set_hotkeys: (a) => { config.hotkeys = a.hotkeys; return config; },
    set_ui: (a) => { config.ui = a.ui; return config; },
    tray_hint_done: () => { config.trayHintShown = true; return null; },
    hide_window: () => null,
    app_quit: () => null,
    share_encode: (a) => encodeLookCode(a.name, a.look),
    share_decode: (a) => decodeLookCode(a.code) as SharedLook,
    installed_games: () => [...SAMPLE_INSTALLED_GAMES],
    running_apps: () => [...SAMPLE_RUNNING_APPS],
    gamma_range_get: () => false,
    gamma_range_unlock: () => true,
    phone_get: () => phone,
    phone_start: () => {
      phone = { on: true, url: SAMPLE_PHONE_URL, qr: sampleQrSvg(), error: null };
      return phone;
    },
    phone_stop: () => {
      phone = { on: false, url: null, qr: null, error: null };
      return phone;
    },
    display_list: () => displays,
    display_try: (a) => tryDisplay(a),
    display_keep: (a) => {
      if (trial?.token !== a.token) throw new CoreError(TIMED_OUT);
      trial = null;
      return 'kept';
    },
    display_revert: (a) => {
      const pending = trial;
      if (pending?.token !== a.token || !pending) return 'timedOut';
      display(pending.device).current = copy(pending.previous);
      trial = null;
      return 'reverted';
    },
    display_set_hdr: (a) => {
      const d = display(a.device);
      if (d.hdr) d.hdr.enabled = a.on;
      return null;
    },
    autostart_get: () => autostart,
    autostart_set: (a) => { autostart = a.on; return autostart; },
  };

  function answer(command: string, args: object): unknown {
    if (!Object.hasOwn(handlers, command)) throw new CoreError(`mock: unknown command ${command}`);
    return (handlers[command as CommandName] as (a: object) => unknown)(args);
  }

  return {
    async call(command, args = {}) {
      await new Promise((resolve) => setTimeout(resolve, delayMs));
      // Copied in too: a caller that changes its argument later must not reach the state.
      return copy(answer(command, copy(args)));
    },
    async listen(name, handler) {
      let set = subscribers.get(name);
      if (!set) subscribers.set(name, (set = new Set()));
      const entry: Handler = (payload) => handler(payload);
      set.add(entry);
      return () => {
        set.delete(entry);
      };
    },
  };
}

let shared: SampleBackend | null = null;

function backend(): SampleBackend {
  shared ??= createSampleBackend(typeof location === 'undefined' ? '' : location.search);
  return shared;
}

export function mockCall(command: string, args?: object): Promise<unknown> {
  return backend().call(command, args);
}

export function mockListen(name: string, handler: Handler): Promise<() => void> {
  return backend().listen(name, handler);
}
