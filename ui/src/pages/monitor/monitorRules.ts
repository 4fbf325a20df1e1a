// The Monitor page's texts: what a display reports, and which of the three ways of
// changing colours reach the screen.
import { displayLabel } from '../../displays/displayText';
import type { EngineStatus } from '../../types/engine';
import type { DisplayInfo } from '../../types/system';

const distinct = <T>(items: readonly T[]) => new Set(items).size;

/** "31 reported, 8 refresh rates up to 240 Hz"; a display without modes has no highest rate to name. */
export function modesLine(d: DisplayInfo): string {
  if (d.modes.length === 0) return 'None reported';
  const rates = d.modes.map((m) => m.hz);
  return `${d.modes.length} reported, ${distinct(rates)} refresh rates up to ${Math.max(...rates)} Hz`;
}

/** Each stretched size counted once, whatever its rates. */
export function stretchLine(d: DisplayInfo): string {
  if (d.stretched.length === 0) return 'None reported';
  return `${distinct(d.stretched.map((m) => `${m.width}x${m.height}`))} stretched resolutions`;
}

export function hdrText(hdr: NonNullable<DisplayInfo['hdr']>): string {
  if (!hdr.supported) return "This display doesn't support HDR.";
  return hdr.enabled ? 'On. Colors already look stronger in HDR, so try a lower saturation.' : 'Off.';
}

export interface Reach {
  title: string;
  desc: string;
  ok: boolean;
  status: string;
}

/** The colour filter, the tone curve and NVIDIA vibrance, as the engine reports them (null: not yet). */
export function reachRows(engine: EngineStatus | null): Reach[] {
  const filterOk = engine?.filterOk === true;
  const toneOk = !engine?.toneError;
  const nvidia = engine?.nvidia ?? [];
  const nvidiaText = nvidia.length > 0
    ? nvidia.map((n) => `${displayLabel(n.name)}: now ${n.currentPct}%, yours ${n.originalPct}%`).join(' \u00b7 ')
    : engine?.nvidiaError ?? '';
  return [
    {
      title: 'Color filter',
      desc: 'Saturation, temperature, balance, contrast and Dira Zured. Any GPU.',
      ok: filterOk,
      status: filterOk ? 'Working' : engine?.filterError ?? 'Starting\u2026',
    },
    {
      title: 'Tone curve',
      desc: "Brightness, gamma, highlights, shadows, blacks, whites and tints, through the display's gamma ramp.",
      ok: toneOk,
      status: toneOk ? 'Working' : `${Math.round((engine?.toneAmount ?? 0) * 100)}% allowed`,
    },
    { title: 'NVIDIA vibrance', desc: nvidiaText, ok: nvidia.length > 0, status: nvidia.length > 0 ? 'Working' : 'Not available' },
  ];
}
