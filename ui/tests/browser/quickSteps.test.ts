// Quick keyboard steps on the sample backend behind a fake shell whose answers come late,
// with the crosshair's store echoed as "config-changed" as the core does: none of them may
// put an older value back.
import { describe, expect, test } from 'vitest';
import { createSampleBackend } from '../../src/sample/mock';
import type { StateSnapshot } from '../../src/types/ipc';
import { goTo } from './pages';
import { QUICK_STEP_CASES, TAPS, tapRight } from './quickSteps';
import { pagesOnSampleShell } from './sampleShell';

/** Long enough that each answer arrives a few taps after its store left. */
const ANSWER_MS = 60;

const open = pagesOnSampleShell('Color', '.hero');

describe('quick keyboard steps', () => {
  test.each(QUICK_STEP_CASES)('$label: $slider ends 25 steps further on, and that value is the one stored', async ({
    label, ready, slider, command, read,
  }) => {
    const sample = createSampleBackend('', 0);
    const storedNow = async () => read(((await sample.call('state_get')) as StateSnapshot).config);
    const start = await storedNow();
    const { page, served } = await open({ sample, slow: (c) => (c === command ? ANSWER_MS : 0) });
    await sample.listen('config-changed', (c) => served.emit('config-changed', c));
    await goTo(page, label, ready);

    const input = await tapRight(page, slider);
    await expect.poll(storedNow).toBe(start + TAPS);
    // Long after the last answer and its echo: the slider still shows the newest value.
    await page.waitForTimeout(4 * ANSWER_MS);
    expect(Number(await input.inputValue())).toBe(start + TAPS);
    expect(await storedNow()).toBe(start + TAPS);
    await page.context().close();
  });
});
