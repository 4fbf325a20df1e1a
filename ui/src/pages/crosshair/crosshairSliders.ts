// The Crosshair page's sliders: their fields, labels, ranges, neutral points and read-outs.
import { offsetReadout } from './crosshairRules';

export type SliderField = 'size' | 'thickness' | 'gap' | 'opacity' | 'offsetX' | 'offsetY';

export interface CrosshairSlider {
  field: SliderField;
  label: string;
  min: number;
  max: number;
  neutral: number;
  format: (v: number) => string;
  desc?: string;
}

const px = (v: number) => `${v}px`;

/** The look sliders, top to bottom; the size's label depends on the shape. */
export const LOOK_SLIDERS: readonly CrosshairSlider[] = [
  { field: 'size', label: 'Length', min: 1, max: 60, neutral: 8, format: px },
  { field: 'thickness', label: 'Thickness', min: 1, max: 12, neutral: 2, format: px },
  { field: 'gap', label: 'Gap', min: 0, max: 40, neutral: 4, format: px, desc: 'Space between the middle and the lines.' },
  { field: 'opacity', label: 'Opacity', min: 10, max: 100, neutral: 100, format: (v) => `${v}%` },
];

export const OFFSET_SLIDERS: readonly CrosshairSlider[] = [
  {
    field: 'offsetX', label: 'Move left / right', min: -200, max: 200, neutral: 0, format: offsetReadout,
    desc: "For games whose aim point isn't the exact middle.",
  },
  { field: 'offsetY', label: 'Move up / down', min: -200, max: 200, neutral: 0, format: offsetReadout },
];
