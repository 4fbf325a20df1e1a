// Fixed choices of the Boost & Zoom page.
import type { BoostMethod, BoostSetup } from '../types/config';

/** What the core stores in place of an empty list of setups. */
export const DEFAULT_BOOST_SETUP: BoostSetup = {
  name: 'Setup 1',
  look: { tint: 'clear', strength: 35, black: 0, keepColors: true },
};

/** The core keeps at most this many setups. */
export const MAX_BOOST_SETUPS = 12;

/** Setup names are cut to this many characters. */
export const BOOST_SETUP_NAME_MAX = 24;

export interface BoostMethodChoice {
  v: BoostMethod;
  label: string;
  title: string;
}

/** Where the boost works, in the order offered. */
export const BOOST_METHODS: readonly BoostMethodChoice[] = [
  { v: 'auto', label: 'Auto', title: 'Color filter, gamma ramp in exclusive fullscreen' },
  { v: 'filter', label: 'Borderless', title: "Windows' color filter: borderless and windowed games" },
  { v: 'gamma', label: 'Any fullscreen', title: 'The gamma ramp: also exclusive fullscreen' },
];

export const PREVIEW_SCENES = [
  { v: 'night', label: 'Night' },
  { v: 'forest', label: 'Forest' },
  { v: 'city', label: 'City' },
] as const;

/** The two ways a key can work: a press switches, or it lasts while held. */
export const KEY_MODES = [
  { v: true, label: 'Toggle' },
  { v: false, label: 'Hold' },
] as const;
