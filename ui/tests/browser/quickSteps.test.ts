// Quick keyboard steps on the pages that edit a stored record: every release stores, the
// answers come back while the user is already further on, and the crosshair's store is
// echoed as "config-changed" as the core does. None of them may put an older value back.
import { describe, expect, test } from 'vitest';
import { createSampleBackend } from '../../src/sample/mock';
import type { Config } from '../../src/types/config';
import type { StateSnapshot } from '../../src/types/ipc';
import { goTo } from './pages';
import { pagesOnSampleShell } from './sampleShell';

const TAPS = 25;
/** Long enough that each answer arrives a few taps after its store left. */
const ANSWER_MS = 60;

interface Case {
  label: string;
  ready: string;
  slider: string;
  command: string;
  /** The value the slider edits, in a stored settings record. */
  read: (c: Config) => number;
}

const CASES: Case[] = [
  { label: 'Color', ready: '.hero', slider: 'Contrast', command: 'set_default_look', read: (c) => c.defaultLook.contrast },
  { label: 'Crosshair', ready: '.xh-stage canvas', slider: 'Move left / right', command: 'set_crosshair', read: (c) => c.crosshair.offsetX },
  {
    label: 'Boost & Zoom', ready: '.boost-stage canvas', slider: 'Strength', command: 'set_dark_boost',
    read: (c) => c.darkBoost.setups[c.darkBoost.current]!.look.strength,
  },
];

const open = pagesOnSampleShell('Color', '.hero');

describe('quick keyboard steps', () => {
  test.each(CASES)('$label: $slider ends 25 steps further on, and that value is the one stored', async ({ label, ready, slider, command, read }) => {
    const sample = createSampleBackend('', 0);
    const storedNow = async () => read(((await sample.call('state_get')) as StateSnapshot).config);
    const start = await storedNow();
    const { page, served } = await open({ sample, slow: (c) => (c === command ? ANSWER_MS : 0) });
    await goTo(page, label, ready);
    await sample.listen('config-changed', (c) => served.emit('config-changed', c));

    const input = page.getByRole('slider', { name: slider });
    await input.focus();
    for (let i = 0; i < TAPS; i++) await input.press('ArrowRight');

    await expect.poll(storedNow).toBe(start + TAPS);
    // Long after the last answer and its echo: the slider still shows the newest value.
    await page.waitForTimeout(4 * ANSWER_MS);
    expect(Number(await input.inputValue())).toBe(start + TAPS);
    expect(await storedNow()).toBe(start + TAPS);
    await page.context().close();
  });
});
