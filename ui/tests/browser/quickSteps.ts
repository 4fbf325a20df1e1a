// Quick keyboard steps on the pages that edit a stored record, shared by the tests on the
// sample backend and on the real program: each key release stores, and the answers come
// back while the user is already further on.
import type { Locator, Page } from 'playwright-core';
import type { Config } from '../../src/types/config';

export const TAPS = 25;

export interface QuickStepCase {
  /** The rail entry of the page. */
  label: string;
  /** What shows that the page has opened. */
  ready: string;
  slider: string;
  /** The command each release sends. */
  command: string;
  /** The value the slider edits, in a settings record. */
  read: (c: Config) => number;
}

export const QUICK_STEP_CASES: QuickStepCase[] = [
  { label: 'Color', ready: '.hero', slider: 'Contrast', command: 'set_default_look', read: (c) => c.defaultLook.contrast },
  { label: 'Crosshair', ready: '.xh-stage canvas', slider: 'Move left / right', command: 'set_crosshair', read: (c) => c.crosshair.offsetX },
  {
    label: 'Boost & Zoom', ready: '.boost-stage canvas', slider: 'Strength', command: 'set_dark_boost',
    read: (c) => c.darkBoost.setups[c.darkBoost.current]!.look.strength,
  },
];

/** Presses ArrowRight TAPS times on the slider, as quickly as a held-down key repeats. */
export async function tapRight(page: Page, slider: string): Promise<Locator> {
  const input = page.getByRole('slider', { name: slider });
  await input.focus();
  for (let i = 0; i < TAPS; i++) await input.press('ArrowRight');
  return input;
}
