import type { Mode, Setting } from './config';

export interface HdrState {
  supported: boolean;
  enabled: boolean;
}

export interface DisplayInfo {
  /** Device name such as \\.\DISPLAY1: the key for every other display command. */
  device: string;
  name: string;
  primary: boolean;
  current: Setting;
  modes: Mode[];
  stretched: Mode[];
  hdr: HdrState | null;
}

export interface DisplayTrial {
  token: number;
  device: string;
  previous: Setting;
  applied: Setting;
  seconds: number;
}

export interface RunningApp {
  exe: string;
  title: string;
}

export interface InstalledGame {
  name: string;
  store: string;
  exe: string;
}

export interface PhoneStatus {
  on: boolean;
  url: string | null;
  qr: string | null;
  error: string | null;
}
