// A scripted core for the fake shell: the sample settings, and a way to make any
// command slow or failing so that the page's handling of it can be watched.
import { sampleConfig, SAMPLE_APP_INFO } from '../../src/sample/sampleState';
import { LOOK_DEFAULTS } from '../../src/data/lookDefaults';
import type { Config } from '../../src/types/config';
import type { FakeAnswer, FakeShellOptions } from './server';

export type Override = (args: unknown) => FakeAnswer | Promise<FakeAnswer>;

export interface FakeCore {
  config: Config;
  overrides: Map<string, Override>;
  shell: (label?: string) => FakeShellOptions;
}

export const KEY = 'k3y-for-tests_~';

export const delay = (ms: number) => new Promise((ok) => setTimeout(ok, ms));

export function fakeCore(change: (c: Config) => void = () => {}): FakeCore {
  const config = sampleConfig();
  change(config);
  const overrides = new Map<string, Override>();
  const active = {
    look: { ...LOOK_DEFAULTS }, source: { kind: 'default' }, foreground: null, boost: 0, zoom: 100, exclusive: false,
  };
  const engine = {
    filterOk: true, filterError: null, nvidia: [], nvidiaError: null, toneAmount: 1, toneError: null,
  };

  const answer = (command: string, args: unknown): FakeAnswer | Promise<FakeAnswer> => {
    const o = overrides.get(command);
    if (o) return o(args);
    switch (command) {
      case 'app_info': return { ok: SAMPLE_APP_INFO };
      case 'state_get': return { ok: { config, active, engine } };
      case 'engine_status': return { ok: engine };
      case 'set_enabled':
        config.enabled = (args as { on: boolean }).on;
        return { ok: config };
      case 'tray_hint_done':
        config.trayHintShown = true;
        return { ok: null };
      case 'hide_window':
      case 'app_quit':
        return { ok: null };
      default:
        return { error: `unknown command ${command}` };
    }
  };

  return {
    config,
    overrides,
    shell: (label = 'main') => ({ key: KEY, label, answer }),
  };
}
