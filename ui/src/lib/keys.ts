import { KEY_NAMES } from '../data/keyNames';

/** A readable label for a Windows virtual-key code. */
export function keyName(code: number): string {
  const named = KEY_NAMES[code];
  if (named !== undefined) return named;
  if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90)) return String.fromCharCode(code);
  if (code >= 96 && code <= 105) return `Num ${code - 96}`;
  if (code >= 112 && code <= 135) return `F${code - 111}`;
  return `Key ${code}`;
}
