// Quick keyboard steps on the real program: its answers, and the "config-changed" that the
// crosshair's store also sends, never put an older value back, and the last value is the
// one in the settings file.
import { readFileSync } from 'node:fs';
import { describe, expect, test } from 'vitest';
import type { Config } from '../../src/types/config';
import { QUICK_STEP_CASES, TAPS, tapRight } from '../browser/quickSteps';
import { pagesOnProgram } from './pagesOnProgram';
import { programWithThisPage } from './realProgram';

const core = await programWithThisPage();
const open = pagesOnProgram(core);
const inFile = (): Config => JSON.parse(readFileSync(core.config_file, 'utf8'));

describe('quick keyboard steps on the real program', () => {
  test.each(QUICK_STEP_CASES)('$label: $slider ends 25 steps further on, and that value is stored', async ({
    label, ready, slider, read,
  }) => {
    const { value } = await core.invoke('state_get');
    const start = read((value as { config: Config }).config);
    const page = await open(label, ready);
    const input = await tapRight(page, slider);
    await expect.poll(() => read(inFile())).toBe(start + TAPS);
    await page.waitForTimeout(300);
    expect(Number(await input.inputValue())).toBe(start + TAPS);
    expect(read(inFile())).toBe(start + TAPS);
    await page.context().close();
  });
});
