// What the mode picker offers for one display: its sizes, their rates, stretch, and the
// competitive presets. Sizes are compared by their labels only.
import type { Mode, Setting } from '../types/config';
import type { DisplayInfo } from '../types/system';
import type { CompetitivePreset } from '../data/competitivePresets';
import { modeLabel } from './displayText';

const area = (m: Mode) => m.width * m.height;

/** The first mode of each size, in the core's order; then by area, then width, both descending. */
export function modeSizes(modes: readonly Mode[]): Mode[] {
  const seen = new Map<string, Mode>();
  for (const m of modes) if (!seen.has(modeLabel(m))) seen.set(modeLabel(m), m);
  return [...seen.values()].sort((a, b) => area(b) - area(a) || b.width - a.width);
}

/** The distinct rates of one size, highest first. */
export function sizeRates(modes: readonly Mode[], size: string): number[] {
  const rates = new Set(modes.filter((m) => modeLabel(m) === size).map((m) => m.hz));
  return [...rates].sort((a, b) => b - a);
}

/** The rate kept when a size is chosen: the same when the size has it, else the size's highest. */
export function rateFor(modes: readonly Mode[], size: string, rate: number): number {
  const rates = sizeRates(modes, size);
  return rates.length > 0 && !rates.includes(rate) ? rates[0] : rate;
}

export const offersStretch = (d: DisplayInfo, size: string) => d.stretched.some((m) => modeLabel(m) === size);

/** The mode of exactly that width and height with the highest rate (a given rate only, when not 0). */
export function bestMode(modes: readonly Mode[], width: number, height: number, rate = 0): Mode | undefined {
  return modes
    .filter((m) => m.width === width && m.height === height && (rate === 0 || m.hz === rate))
    .reduce<Mode | undefined>((best, m) => (best && best.hz >= m.hz ? best : m), undefined);
}

export interface PickerChoice {
  size: string;
  rate: number;
  stretchWish: boolean;
}

/** The picker's derived values for a display and what is chosen in it. */
export function pickerView(d: DisplayInfo, choice: PickerChoice) {
  const sizes = modeSizes(d.modes);
  const native = sizes[0] as Mode | undefined;
  const rates = sizeRates(d.modes, choice.size);
  const stretchOffered = offersStretch(d, choice.size);
  const nativeSelected = native !== undefined && choice.size === modeLabel(native);
  const selected = d.modes.find((m) => modeLabel(m) === choice.size && m.hz === choice.rate);
  const effectiveStretch = !nativeSelected && choice.stretchWish && stretchOffered;
  const current = d.current;
  const changed = selected !== undefined && (
    modeLabel(selected) !== modeLabel(current.mode) || selected.hz !== current.mode.hz || effectiveStretch !== current.stretch
  );
  return { sizes, native, rates, stretchOffered, nativeSelected, selected, effectiveStretch, changed };
}

/** The picker's starting choice: the display's current setting. */
export function currentChoice(d: DisplayInfo): PickerChoice {
  const size = modeLabel(d.current.mode);
  return { size, rate: rateFor(d.modes, size, d.current.mode.hz), stretchWish: d.current.stretch };
}

/** A preset on one display: its mode (none when the display lacks it), whether it is in use, and what "Use" tries. */
export function presetOn(d: DisplayInfo, preset: CompetitivePreset) {
  const native = modeSizes(d.modes)[0] as Mode | undefined;
  const mode = preset.size ? bestMode(d.modes, preset.size.width, preset.size.height) : native;
  const inUse = mode !== undefined && modeLabel(mode) === modeLabel(d.current.mode) && d.current.stretch === preset.stretch;
  const setting: Setting | null = mode ? { mode, stretch: preset.stretch && offersStretch(d, modeLabel(mode)) } : null;
  return { mode, inUse, setting };
}

/**
 * The setting for typed numbers (an empty or 0 rate: any rate), or the sentence saying the
 * display has no such mode.
 */
export function customSetting(
  d: DisplayInfo, width: number, height: number, rate: number, stretchWish: boolean,
): { setting: Setting } | { error: string } {
  const mode = bestMode(d.modes, width, height, rate);
  if (!mode) {
    const at = rate === 0 ? '' : ` at ${rate} Hz`;
    return {
      error: `${width || '?'} \u00d7 ${height || '?'}${at} isn't a mode this display reports. Make custom modes in your GPU's control panel first.`,
    };
  }
  return { setting: { mode, stretch: offersStretch(d, modeLabel(mode)) && stretchWish } };
}
