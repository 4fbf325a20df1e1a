// Crosshair codes: "BRIVEL-AIM-" and the base64url of the crosshair's look as JSON. They
// are made and read here only; the core never sees one. A code comes from someone else,
// so reading one trusts nothing in it but fields of the expected JSON types.
import { CROSSHAIR_DEFAULTS } from '../data/crosshairs';
import type { Crosshair } from '../types/config';

export const CROSSHAIR_CODE_PREFIX = 'BRIVEL-AIM-';

/** The fields a code carries: all but the on/off state, the hide key and the only-in-game choice. */
const CODE_KEYS = (Object.keys(CROSSHAIR_DEFAULTS) as (keyof Crosshair)[])
  .filter((k) => k !== 'enabled' && k !== 'key' && k !== 'onlyInGame');

export function encodeCrosshairCode(c: Crosshair): string {
  const look = Object.fromEntries(CODE_KEYS.map((k) => [k, c[k]]));
  let binary = '';
  for (const b of new TextEncoder().encode(JSON.stringify(look))) binary += String.fromCharCode(b);
  return CROSSHAIR_CODE_PREFIX + btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

/**
 * The HTML standard's forgiving base64: ASCII blanks ignored, padding optional but never
 * partial, and no length that leaves a single character over. Null when it fails.
 */
export function forgivingBase64(text: string): Uint8Array | null {
  let data = text.replace(/[\t\n\f\r ]/g, '');
  if (data.length % 4 === 0) data = data.replace(/={1,2}$/, '');
  if (data.length % 4 === 1 || !/^[A-Za-z0-9+/]*$/.test(data)) return null;
  return Uint8Array.from(atob(data), (ch) => ch.charCodeAt(0));
}

function parseBody(body: string): unknown {
  const bytes = forgivingBase64(body.replace(/-/g, '+').replace(/_/g, '/'));
  if (!bytes) return undefined;
  try {
    return JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
  } catch {
    return undefined;
  }
}

/**
 * The current crosshair with a code's fields laid over it, or null when the text is not a
 * code. A field of the wrong JSON type is skipped; ranges are the core's to bound.
 */
export function decodeCrosshairCode(text: string, current: Crosshair): Crosshair | null {
  const trimmed = text.trim();
  if (!trimmed.toUpperCase().startsWith(CROSSHAIR_CODE_PREFIX)) return null;
  const parsed = parseBody(trimmed.slice(CROSSHAIR_CODE_PREFIX.length));
  // An array is an object too; it simply has none of the keys.
  if (typeof parsed !== 'object' || parsed === null) return null;
  const fields = parsed as Record<string, unknown>;
  const result: Record<string, unknown> = { ...current };
  for (const k of CODE_KEYS) {
    if (Object.hasOwn(fields, k) && typeof fields[k] === typeof CROSSHAIR_DEFAULTS[k]) result[k] = fields[k];
  }
  return result as unknown as Crosshair;
}
