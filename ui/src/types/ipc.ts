// Every command of the core and every event it sends, with their argument and answer
// shapes, so that a call site cannot send a misspelt name or the wrong argument.
import type {
  Config, Crosshair, DarkBoost, Hotkeys, Look, Setting, UiPrefs, Zoom,
} from './config';
import type { Active, EngineStatus, KeysSeen } from './engine';
import type {
  DisplayInfo, DisplayTrial, InstalledGame, PhoneStatus, RunningApp,
} from './system';

export interface AppInfo {
  version: string;
  dataDir: string;
  ownExe: string;
}

export interface StateSnapshot {
  config: Config;
  active: Active;
  engine: EngineStatus;
}

export interface SharedLook {
  name: string;
  look: Look;
}

type NoArgs = Record<never, never>;

export interface CommandMap {
  app_info: { args: NoArgs; answer: AppInfo };
  state_get: { args: NoArgs; answer: StateSnapshot };
  engine_status: { args: NoArgs; answer: EngineStatus };
  set_enabled: { args: { on: boolean }; answer: Config };
  set_auto_switch: { args: { on: boolean }; answer: Config };
  set_default_look: { args: { look: Look }; answer: Config };
  preview_look: { args: { look: Look | null }; answer: null };
  set_compare: { args: { on: boolean }; answer: null };
  game_upsert: {
    args: { exe: string; name: string; look: Look; previousExe: string | null };
    answer: Config;
  };
  game_remove: { args: { exe: string }; answer: Config };
  saved_add: { args: { name: string; look: Look }; answer: Config };
  saved_remove: { args: { name: string }; answer: Config };
  set_dark_boost: { args: { boost: DarkBoost }; answer: Config };
  set_zoom: { args: { zoom: Zoom }; answer: Config };
  set_crosshair: { args: { crosshair: Crosshair }; answer: Config };
  set_hotkeys: { args: { hotkeys: Hotkeys }; answer: Config };
  set_ui: { args: { ui: UiPrefs }; answer: Config };
  tray_hint_done: { args: NoArgs; answer: null };
  hide_window: { args: NoArgs; answer: null };
  app_quit: { args: NoArgs; answer: null };
  share_encode: { args: { name: string; look: Look }; answer: string };
  share_decode: { args: { code: string }; answer: SharedLook };
  installed_games: { args: NoArgs; answer: InstalledGame[] };
  running_apps: { args: NoArgs; answer: RunningApp[] };
  gamma_range_get: { args: NoArgs; answer: boolean };
  gamma_range_unlock: { args: NoArgs; answer: boolean };
  phone_get: { args: NoArgs; answer: PhoneStatus };
  phone_start: { args: NoArgs; answer: PhoneStatus };
  phone_stop: { args: NoArgs; answer: PhoneStatus };
  display_list: { args: NoArgs; answer: DisplayInfo[] };
  display_try: { args: { device: string; setting: Setting }; answer: DisplayTrial };
  display_keep: { args: { token: number }; answer: 'kept' };
  display_revert: { args: { token: number }; answer: 'reverted' | 'timedOut' };
  display_set_hdr: { args: { device: string; on: boolean }; answer: null };
  autostart_get: { args: NoArgs; answer: boolean };
  autostart_set: { args: { on: boolean }; answer: boolean };
}

export type CommandName = keyof CommandMap;
export type CommandArgs<C extends CommandName> = CommandMap[C]['args'];
export type CommandAnswer<C extends CommandName> = CommandMap[C]['answer'];

export interface EventMap {
  active: Active;
  'config-changed': Config;
  'keys-seen': KeysSeen;
  /** The name of the setup that the next-setup hotkey just made current. */
  'boost-setup': string;
  'display-reverted': DisplayTrial;
}

export type EventName = keyof EventMap;
export type Unlisten = () => void;
