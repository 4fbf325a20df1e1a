// Start values of the development sample backend. Each function gives a fresh copy, so
// a page load (or a test) always starts from the same state.
import type { Config, Mode } from '../types/config';
import type { DisplayInfo, InstalledGame, RunningApp } from '../types/system';
import { CROSSHAIR_DEFAULTS } from '../data/crosshairs';
import { LOOK_DEFAULTS } from '../data/lookDefaults';

export const SAMPLE_APP_INFO = {
  version: '1.0.0',
  dataDir: 'C:\\Users\\you\\AppData\\Roaming\\Brivel Hueloft',
  ownExe: 'brivel hueloft.exe',
} as const;

export const SAMPLE_FOREGROUND = 'brivel hueloft.exe';

export function sampleConfig(): Config {
  return {
    enabled: true,
    autoSwitch: true,
    defaultLook: { ...LOOK_DEFAULTS, saturation: 230, vibrance: 50 },
    games: [
      {
        exe: 'valorant-win64-shipping.exe',
        name: 'Valorant',
        look: { ...LOOK_DEFAULTS, saturation: 200, vibrance: 85, contrast: 106 },
      },
      {
        exe: 'cs2.exe',
        name: 'Counter-Strike 2',
        look: { ...LOOK_DEFAULTS, saturation: 165, vibrance: 80 },
      },
    ],
    saved: [
      {
        name: 'Night ranked',
        look: { ...LOOK_DEFAULTS, saturation: 180, contrast: 110, blue: 104, shadows: 20 },
      },
    ],
    trayHintShown: false,
    darkBoost: {
      enabled: false,
      key: 6,
      toggle: false,
      onlyInGame: false,
      smooth: true,
      setups: [{ name: 'Setup 1', look: { tint: 'clear', strength: 35, black: 0, keepColors: true } }],
      current: 0,
      nextKey: 0,
      method: 'auto',
    },
    zoom: { enabled: false, key: 4, toggle: false, level: 200, onlyInGame: false, smooth: true },
    crosshair: { ...CROSSHAIR_DEFAULTS },
    hotkeys: { pause: 0, compare: 0, hide: 36 },
    ui: { accent: 'moon', startPage: 'color', closeToTray: true, compact: false },
  };
}

function modes(list: [number, number, number[]][]): Mode[] {
  return list.flatMap(([width, height, rates]) => rates.map((hz) => ({ width, height, hz })));
}

const PRIMARY_MODES: [number, number, number[]][] = [
  [1920, 1080, [240, 165, 120, 119, 85, 60, 59]],
  [1680, 1050, [240, 144, 60]],
  [1600, 1024, [60]],
  [1600, 900, [240, 60]],
  [1440, 1080, [240, 144, 60]],
  [1440, 900, [144, 60]],
  [1366, 768, [60]],
  [1360, 768, [60]],
  [1280, 1024, [144, 60]],
  [1280, 960, [240, 144, 60]],
  [1280, 800, [60]],
  [1280, 768, [60]],
  [1280, 720, [144, 60]],
  [1024, 768, [144, 60]],
];

/** Sizes that the sample offers stretched. */
const STRETCH_SIZES = ['1440x1080', '1280x1024', '1280x960', '1024x768', '1600x1200', '1680x1050'];

export function sampleDisplays(): DisplayInfo[] {
  const primary = modes(PRIMARY_MODES);
  return [
    {
      device: '\\\\.\\DISPLAY1',
      name: 'Moonview 24G',
      primary: true,
      current: { mode: { width: 1920, height: 1080, hz: 240 }, stretch: false },
      modes: primary,
      stretched: primary.filter((m) => STRETCH_SIZES.includes(`${m.width}x${m.height}`)),
      hdr: { supported: true, enabled: false },
    },
    {
      device: '\\\\.\\DISPLAY2',
      name: 'Office 24',
      primary: false,
      current: { mode: { width: 1920, height: 1080, hz: 60 }, stretch: false },
      modes: modes([[1920, 1080, [60]], [1280, 720, [60]]]),
      stretched: [],
      hdr: { supported: false, enabled: false },
    },
  ];
}

export const SAMPLE_INSTALLED_GAMES: readonly InstalledGame[] = [
  { name: 'Hollow Knight', store: 'Steam', exe: 'hollow_knight.exe' },
  { name: 'Phasmophobia', store: 'Steam', exe: 'phasmophobia.exe' },
  { name: 'Forza Horizon 5', store: 'Steam', exe: 'forzahorizon5.exe' },
  { name: "Tom Clancy's Rainbow Six Siege", store: 'Ubisoft Connect', exe: 'rainbowsix.exe' },
  { name: 'ROB RUN', store: 'Steam', exe: 'rob run.exe' },
  { name: 'Shotgun Shenanigans', store: 'Steam', exe: 'shotgunshenanigans.exe' },
];

export const SAMPLE_RUNNING_APPS: readonly RunningApp[] = [
  { exe: 'valorant-win64-shipping.exe', title: 'VALORANT  ' },
  { exe: 'r5apex.exe', title: 'Apex Legends' },
  { exe: 'fortniteclient-win64-shipping.exe', title: 'Fortnite' },
  { exe: 'discord.exe', title: '#general - Discord' },
  { exe: 'chrome.exe', title: 'New Tab - Google Chrome' },
];

export const SAMPLE_PHONE_URL = 'http://192.168.1.42:47820/?t=5f3c9a1e7b2d4c86a0e1f9b3d7c5a28e';

/** An SVG that only looks like a QR code. */
export function sampleQrSvg(): string {
  let cells = '';
  for (let t = 0; t < 441; t++) {
    if ((t * 7919) % 11 < 5) cells += `<rect x="${t % 21}" y="${Math.floor(t / 21)}" width="1" height="1"/>`;
  }
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 21 21" width="200" height="200" shape-rendering="crispEdges">' +
    `<rect width="21" height="21" fill="#fff"/><g fill="#000">${cells}</g></svg>`
  );
}
