// Texts and record changes of the Crosshair page, apart from its drawing.
import { formatSigned } from '../../lib/look';
import { keyName } from '../../lib/keys';
import type { Crosshair } from '../../types/config';

/** The header's status: "Off", "On", or "On · F6 hides it". */
export function crosshairStatus(c: Crosshair): string {
  if (!c.enabled) return 'Off';
  return c.key === 0 ? 'On' : `On \u00b7 ${keyName(c.key)} hides it`;
}

/** An offset's read-out: "Center", "+25px" or "−25px". */
export function offsetReadout(v: number): string {
  return v === 0 ? 'Center' : `${formatSigned(v)}px`;
}

/** Circles and boxes grow outwards, so their slider is a size; the others' is a bar's length. */
export function sizeLabel(style: string): string {
  return style === 'circle' || style === 'box' ? 'Size' : 'Length';
}
