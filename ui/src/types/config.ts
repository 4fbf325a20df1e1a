// The settings record as the core stores it and answers it. Key order matches the
// core's JSON writer, which matters where the page compares records by their text.

export interface Look {
  saturation: number;
  /** null leaves the graphics driver's own vibrance alone. */
  vibrance: number | null;
  brightness: number;
  contrast: number;
  gamma: number;
  temperature: number;
  highlights: number;
  shadows: number;
  blacks: number;
  whites: number;
  shadowTint: number;
  highlightTint: number;
  red: number;
  green: number;
  blue: number;
}

export type LookField = keyof Look;

export interface GameLook {
  /** Normal form: last path part, lower case, ending ".exe". */
  exe: string;
  name: string;
  look: Look;
}

export interface SavedLook {
  name: string;
  look: Look;
}

export type DarkTintId = 'clear' | 'moonlight' | 'ember' | 'glacier' | 'fern';

export interface BoostLook {
  tint: DarkTintId;
  strength: number;
  black: number;
  keepColors: boolean;
}

export interface BoostSetup {
  name: string;
  look: BoostLook;
}

export type BoostMethod = 'auto' | 'filter' | 'gamma';

export interface DarkBoost {
  enabled: boolean;
  key: number;
  toggle: boolean;
  onlyInGame: boolean;
  smooth: boolean;
  setups: BoostSetup[];
  current: number;
  nextKey: number;
  method: BoostMethod;
}

export interface Zoom {
  enabled: boolean;
  key: number;
  toggle: boolean;
  level: number;
  onlyInGame: boolean;
  smooth: boolean;
}

export type CrosshairStyle = 'cross' | 't' | 'dot' | 'circle' | 'chevron' | 'box';

export interface Crosshair {
  enabled: boolean;
  key: number;
  onlyInGame: boolean;
  /** One of CrosshairStyle as stored by the core; anything else draws no shape. */
  style: string;
  color: string;
  size: number;
  thickness: number;
  gap: number;
  dot: boolean;
  outline: boolean;
  outlineColor: string;
  opacity: number;
  offsetX: number;
  offsetY: number;
}

export interface Hotkeys {
  pause: number;
  compare: number;
  hide: number;
}

/** The core stores these texts unchanged and never checks them. */
export interface UiPrefs {
  accent: string;
  startPage: string;
  closeToTray: boolean;
  compact: boolean;
}

export interface Config {
  enabled: boolean;
  autoSwitch: boolean;
  defaultLook: Look;
  games: GameLook[];
  saved: SavedLook[];
  trayHintShown: boolean;
  darkBoost: DarkBoost;
  zoom: Zoom;
  crosshair: Crosshair;
  hotkeys: Hotkeys;
  ui: UiPrefs;
}

export interface Mode {
  width: number;
  height: number;
  hz: number;
}

export interface Setting {
  mode: Mode;
  stretch: boolean;
}
