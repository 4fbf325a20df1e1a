// The Color page's sliders: their ranges, neutral points, read-outs and colours.
import type { FaderTick } from '../controls/BigFader';
import { formatSigned } from '../lib/look';
import type { LookField } from '../types/config';

export const SATURATION_GRADIENT = '#8b8998, #b9a6ff 34%, #ff7ab8 55%, #ffb35c 72%, #ffe36b 82%, #5ee6a8 91%, #49c9ff';
export const VIBRANCE_GRADIENT = '#8b8998, #b9a6ff 50%, #ff7ab8 80%, #ffb35c';

export const SATURATION_TICKS: readonly FaderTick[] = [
  { at: 0, label: '0' },
  { at: 100, label: '100', mark: true },
  { at: 200, label: '200' },
  { at: 300, label: '300' },
];

export const VIBRANCE_TICKS: readonly FaderTick[] = [
  { at: 50, label: '50' },
  { at: 100, label: '100 · driver', mark: true },
  { at: 200, label: '200' },
];

export interface TuneSlider {
  key: Exclude<LookField, 'saturation' | 'vibrance'>;
  label: string;
  min: number;
  max: number;
  neutral: number;
  format: (v: number) => string;
  fill?: string;
}

const percent = (v: number) => `${v}%`;

export const TUNE_SLIDERS: readonly TuneSlider[] = [
  { key: 'brightness', label: 'Brightness', min: -50, max: 50, neutral: 0, format: (v) => `${100 + v}%` },
  { key: 'gamma', label: 'Gamma', min: 50, max: 250, neutral: 100, format: (v) => (v / 100).toFixed(2) },
  { key: 'contrast', label: 'Contrast', min: 50, max: 150, neutral: 100, format: percent },
  { key: 'temperature', label: 'Temperature', min: -100, max: 100, neutral: 0, format: formatSigned },
  { key: 'highlights', label: 'Highlights', min: -100, max: 100, neutral: 0, format: formatSigned },
  { key: 'shadows', label: 'Shadows', min: -100, max: 100, neutral: 0, format: formatSigned },
  { key: 'blacks', label: 'Blacks', min: -100, max: 100, neutral: 0, format: formatSigned },
  { key: 'whites', label: 'Whites', min: -100, max: 100, neutral: 0, format: formatSigned },
  { key: 'shadowTint', label: 'Shadow tint', min: -100, max: 100, neutral: 0, format: formatSigned },
  { key: 'highlightTint', label: 'Highlight tint', min: -100, max: 100, neutral: 0, format: formatSigned },
];

const channel = (key: 'red' | 'green' | 'blue', label: string, fill: string): TuneSlider =>
  ({ key, label, min: 50, max: 150, neutral: 100, format: percent, fill });

export const CHANNEL_SLIDERS: readonly TuneSlider[] = [
  channel('red', 'Red', '#ff6b6b'),
  channel('green', 'Green', '#5ee6a8'),
  channel('blue', 'Blue', '#5fa8ff'),
];
