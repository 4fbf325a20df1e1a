import { describe, expect, test } from 'vitest';
import { COMPETITIVE_PRESETS } from '../../../src/data/competitivePresets';
import { aspectLabel, displayLabel, displayName, megapixels, modeLabel } from '../../../src/displays/displayText';
import {
  currentChoice, customSetting, modeSizes, pickerView, presetOn, rateFor, sizeRates,
} from '../../../src/displays/modeChoices';
import { sampleDisplays } from '../../../src/sample/sampleState';
import type { Mode } from '../../../src/types/config';
import type { DisplayInfo } from '../../../src/types/system';

const [moonview, office] = sampleDisplays();
const modes = (list: [number, number, number[]][]): Mode[] =>
  list.flatMap(([width, height, rates]) => rates.map((hz) => ({ width, height, hz })));
const display = (change: Partial<DisplayInfo>): DisplayInfo => ({ ...moonview, ...change });
const labels = (ms: Mode[]) => ms.map(modeLabel);

describe('labels', () => {
  test.each([
    [1920, 1080, '16:9'], [1366, 768, '16:9'], [1360, 768, '16:9'], [1920, 1200, '16:10'], [1680, 1050, '16:10'],
    [1440, 1080, '4:3'], [1280, 1024, '5:4'], [1600, 1024, '25:16'], [2560, 1080, '64:27'],
  ])('%d × %d reads %s', (w, h, want) => {
    expect(aspectLabel(w, h)).toBe(want);
  });

  test('sizes, megapixels and display names', () => {
    expect(modeLabel({ width: 1920, height: 1080, hz: 60 })).toBe('1920 \u00d7 1080');
    expect(megapixels({ width: 1920, height: 1080, hz: 60 })).toBe('2.07 MP');
    expect(megapixels({ width: 1280, height: 1024, hz: 60 })).toBe('1.31 MP');
    expect([displayLabel('\\\\.\\DISPLAY2'), displayLabel('\\\\.\\DISPLAY12'), displayLabel('HDMI-1')])
      .toEqual(['Display 2', 'Display 12', 'HDMI-1']);
    expect([displayName(moonview), displayName({ ...office, name: '' })]).toEqual(['Moonview 24G', 'Display 2']);
  });
});

describe('sizes and rates', () => {
  test('the sample display: one button per size, largest area first, ties by width', () => {
    expect(labels(modeSizes(moonview.modes))).toEqual([
      '1920 × 1080', '1680 × 1050', '1600 × 1024', '1440 × 1080', '1600 × 900', '1280 × 1024', '1440 × 900',
      '1280 × 960', '1366 × 768', '1360 × 768', '1280 × 800', '1280 × 768', '1280 × 720', '1024 × 768',
    ]);
    expect(sizeRates(moonview.modes, '1920 × 1080')).toEqual([240, 165, 120, 119, 85, 60, 59]);
    expect(labels(modeSizes(office.modes))).toEqual(['1920 × 1080', '1280 × 720']);
    expect(sizeRates(office.modes, '1280 × 720')).toEqual([60]);
  });

  test('the first mode of a size is kept, and a size keeps the rates in any order they came', () => {
    const d = modes([[1280, 960, [60, 144]], [1920, 1080, [60, 240, 165]]]);
    expect(modeSizes(d)).toEqual([{ width: 1920, height: 1080, hz: 60 }, { width: 1280, height: 960, hz: 60 }]);
    expect(sizeRates(d, '1920 × 1080')).toEqual([240, 165, 60]);
  });

  test('a size without the chosen rate jumps to its highest; one with it keeps it', () => {
    expect(rateFor(moonview.modes, '1280 × 960', 165)).toBe(240);
    expect(rateFor(moonview.modes, '1280 × 960', 144)).toBe(144);
    expect(rateFor(moonview.modes, '9999 × 1', 144)).toBe(144);
  });

  test('the edge list: two sizes, five modes, 4:3 shown beside the smaller', () => {
    const d = display({ modes: modes([[1920, 1080, [240, 165, 60]], [1280, 960, [144, 60]]]) });
    const view = pickerView(d, currentChoice(d));
    expect([labels(view.sizes), view.sizes.map((m) => aspectLabel(m.width, m.height)), d.modes.length])
      .toEqual([['1920 × 1080', '1280 × 960'], ['16:9', '4:3'], 5]);
  });
});

describe('the picker', () => {
  const start = currentChoice(moonview);

  test('starts on the current setting with Apply off; native selected forces stretch off', () => {
    const view = pickerView(moonview, { ...start, stretchWish: true });
    expect([view.nativeSelected, view.effectiveStretch, view.changed]).toEqual([true, false, false]);
    expect(pickerView(moonview, { ...start, rate: 165 }).changed).toBe(true);
  });

  test('stretch counts only where offered, and a stretch change alone enables Apply', () => {
    const d = display({ current: { mode: { width: 1440, height: 1080, hz: 240 }, stretch: false } });
    const here = currentChoice(d);
    expect(pickerView(d, here).changed).toBe(false);
    expect(pickerView(d, { ...here, stretchWish: true })).toMatchObject({ stretchOffered: true, effectiveStretch: true, changed: true });
    const unoffered = { ...here, size: '1600 × 900', rate: 240, stretchWish: true };
    expect(pickerView(d, unoffered)).toMatchObject({ stretchOffered: false, effectiveStretch: false });
  });

  test('a current size the display does not list: nothing marked, no rates, Apply off', () => {
    const d = display({ current: { mode: { width: 3000, height: 2000, hz: 60 }, stretch: false } });
    const view = pickerView(d, currentChoice(d));
    expect([view.rates, view.selected, view.changed]).toEqual([[], undefined, false]);
  });

  test('a display without modes gives empty lists, no native size and no preset mode, without failing', () => {
    const d = display({ modes: [], stretched: [] });
    const view = pickerView(d, currentChoice(d));
    expect([view.sizes, view.native, view.rates, view.nativeSelected, view.changed]).toEqual([[], undefined, [], false, false]);
    expect(COMPETITIVE_PRESETS.map((p) => presetOn(d, p))).toEqual(
      COMPETITIVE_PRESETS.map(() => ({ mode: undefined, inUse: false, setting: null })),
    );
    expect(customSetting(d, 1920, 1080, 0, false)).toHaveProperty('error');
  });
});

describe('presets', () => {
  test('native is in use on the sample; Use sends each preset\'s best mode and stretch', () => {
    expect(COMPETITIVE_PRESETS.map((p) => presetOn(moonview, p))).toEqual([
      { mode: { width: 1920, height: 1080, hz: 240 }, inUse: true, setting: { mode: { width: 1920, height: 1080, hz: 240 }, stretch: false } },
      { mode: { width: 1440, height: 1080, hz: 240 }, inUse: false, setting: { mode: { width: 1440, height: 1080, hz: 240 }, stretch: true } },
      { mode: { width: 1280, height: 960, hz: 240 }, inUse: false, setting: { mode: { width: 1280, height: 960, hz: 240 }, stretch: true } },
    ]);
  });

  test('"Stretched 4:3" where 1440 × 1080 is not offered stretched goes unstretched and then is not in use', () => {
    const d = display({ stretched: [] });
    const { setting } = presetOn(d, COMPETITIVE_PRESETS[1]);
    expect(setting).toEqual({ mode: { width: 1440, height: 1080, hz: 240 }, stretch: false });
    expect(presetOn({ ...d, current: setting! }, COMPETITIVE_PRESETS[1]).inUse).toBe(false);
    expect(presetOn({ ...moonview, current: { ...setting!, stretch: true } }, COMPETITIVE_PRESETS[1]).inUse).toBe(true);
  });
});

describe('custom modes', () => {
  test.each([
    ['1280 × 960 with no rate: its highest', 1280, 960, 0, true, { setting: { mode: { width: 1280, height: 960, hz: 240 }, stretch: true } }],
    ['a rate it has', 1280, 960, 144, false, { setting: { mode: { width: 1280, height: 960, hz: 144 }, stretch: false } }],
    ['a size it lacks, at 60', 1000, 700, 60, false,
      { error: "1000 × 700 at 60 Hz isn't a mode this display reports. Make custom modes in your GPU's control panel first." }],
    ['width 0, no rate', 0, 700, 0, false,
      { error: "? × 700 isn't a mode this display reports. Make custom modes in your GPU's control panel first." }],
  ])('%s', (_, w, h, rate, wish, want) => {
    expect(customSetting(moonview, w, h, rate, wish)).toEqual(want);
  });
});
