import type { DarkTintId } from '../types/config';

export interface DarkTint {
  id: DarkTintId;
  name: string;
  swatch: string;
  /** Gains of red, green and blue. */
  gains: readonly [number, number, number];
}

/** The Dira Zured tints in display order. */
export const DARK_TINTS: readonly DarkTint[] = [
  { id: 'clear', name: 'Clear', swatch: '#e9e6f5', gains: [1, 1, 1] },
  { id: 'moonlight', name: 'Moonlight', swatch: '#b9c8ff', gains: [0.82, 0.9, 1] },
  { id: 'ember', name: 'Ember', swatch: '#ffb15e', gains: [1, 0.74, 0.38] },
  { id: 'glacier', name: 'Glacier', swatch: '#6fe3ff', gains: [0.45, 0.92, 1] },
  { id: 'fern', name: 'Fern', swatch: '#7dff8e', gains: [0.5, 1, 0.55] },
];
