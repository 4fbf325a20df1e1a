import type { Look, LookField } from '../types/config';

/** The neutral look. Its key order is the order of every look the page writes. */
export const LOOK_DEFAULTS: Readonly<Look> = Object.freeze({
  saturation: 100,
  vibrance: null,
  brightness: 0,
  contrast: 100,
  gamma: 100,
  temperature: 0,
  highlights: 0,
  shadows: 0,
  blacks: 0,
  whites: 0,
  shadowTint: 0,
  highlightTint: 0,
  red: 100,
  green: 100,
  blue: 100,
});

export interface LookRange {
  min: number;
  max: number;
  /**
   * What a missing value reads as when a look is normalised; undefined where the
   * field must always be present.
   */
  missing?: number | null;
}

/** Legal range of every look field (vibrance: when it is not null). */
export const LOOK_RANGES: Readonly<Record<LookField, LookRange>> = {
  saturation: { min: 0, max: 300 },
  vibrance: { min: 50, max: 200, missing: null },
  brightness: { min: -50, max: 50 },
  contrast: { min: 50, max: 150 },
  gamma: { min: 50, max: 250, missing: 100 },
  temperature: { min: -100, max: 100, missing: 0 },
  highlights: { min: -100, max: 100, missing: 0 },
  shadows: { min: -100, max: 100, missing: 0 },
  blacks: { min: -100, max: 100, missing: 0 },
  whites: { min: -100, max: 100, missing: 0 },
  shadowTint: { min: -100, max: 100, missing: 0 },
  highlightTint: { min: -100, max: 100, missing: 0 },
  red: { min: 50, max: 150 },
  green: { min: 50, max: 150 },
  blue: { min: 50, max: 150 },
};

export const LOOK_FIELDS = Object.keys(LOOK_DEFAULTS) as readonly LookField[];

/** Rec. 709 luma weights of red, green and blue. */
export const LUMA_WEIGHTS: readonly [number, number, number] = [0.2126, 0.7152, 0.0722];

export type Rgb = readonly [number, number, number];

/** The six colours whose transformed forms are a look's colour chips. */
export const CHIP_BASE_COLORS: readonly Rgb[] = [
  [0.85, 0.21, 0.21], // red
  [0.95, 0.55, 0.16], // orange
  [0.95, 0.85, 0.2], // yellow
  [0.25, 0.68, 0.35], // green
  [0.15, 0.77, 0.85], // cyan
  [0.12, 0.4, 0.88], // blue
];
