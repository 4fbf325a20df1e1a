// Fixed tables of the Crosshair page: the defaults, the shapes, the colour swatches and
// the ready-made crosshairs.
import type { Crosshair, CrosshairStyle } from '../types/config';

/** The core's defaults, in the record's key order; the order and the value types also drive the code reader. */
export const CROSSHAIR_DEFAULTS: Readonly<Crosshair> = {
  enabled: false,
  key: 0,
  onlyInGame: false,
  style: 'cross',
  color: '#c9b6ff',
  size: 8,
  thickness: 2,
  gap: 4,
  dot: false,
  outline: true,
  outlineColor: '#000000',
  opacity: 100,
  offsetX: 0,
  offsetY: 0,
};

export const CROSSHAIR_SHAPES: readonly { v: CrosshairStyle; label: string }[] = [
  { v: 'cross', label: 'Cross' },
  { v: 't', label: 'T' },
  { v: 'dot', label: 'Dot' },
  { v: 'circle', label: 'Circle' },
  { v: 'chevron', label: 'Chevron' },
  { v: 'box', label: 'Box' },
];

export const CROSSHAIR_SWATCHES: readonly string[] = [
  '#c9b6ff', '#7dffb0', '#00ffd5', '#5ce1ff', '#ffffff', '#ffd166', '#ff8a3d', '#ff5c8a', '#ff3b3b', '#9dff5c',
];

export type ReadyCrosshairLook = Pick<Crosshair, 'style' | 'color' | 'size' | 'thickness' | 'gap' | 'dot' | 'outline'>;

export interface ReadyCrosshair {
  name: string;
  /** Exactly the fields it sets; the rest of the crosshair stays as it is. */
  look: ReadyCrosshairLook;
}

export const READY_CROSSHAIRS: readonly ReadyCrosshair[] = [
  { name: 'Pin', look: { style: 'cross', color: '#7dffb0', size: 6, thickness: 2, gap: 3, dot: false, outline: true } },
  { name: 'Lantern', look: { style: 'cross', color: '#ffd166', size: 10, thickness: 2, gap: 6, dot: true, outline: true } },
  { name: 'Halo', look: { style: 'circle', color: '#c9b6ff', size: 10, thickness: 2, gap: 6, dot: true, outline: true } },
  { name: 'Needle', look: { style: 'dot', color: '#ff5c8a', size: 6, thickness: 2, gap: 0, dot: false, outline: true } },
  { name: 'Fang', look: { style: 'chevron', color: '#5ce1ff', size: 9, thickness: 2, gap: 2, dot: false, outline: true } },
  { name: 'Tee', look: { style: 't', color: '#ffffff', size: 9, thickness: 2, gap: 4, dot: false, outline: true } },
  { name: 'Frame', look: { style: 'box', color: '#9dff5c', size: 8, thickness: 1, gap: 4, dot: true, outline: true } },
  { name: 'Wide Gate', look: { style: 'cross', color: '#00ffd5', size: 14, thickness: 3, gap: 10, dot: false, outline: true } },
];
