import type { Hotkeys } from '../../types/config';

/**
 * Whether the three global keys can be stored together: every code that is set differs
 * from the others. Cleared keys (0) never clash, and the Dira Zured and Zoom keys are not
 * part of the check.
 */
export function hotkeysDiffer(keys: Hotkeys): boolean {
  const set = [keys.pause, keys.compare, keys.hide].filter((code) => code !== 0);
  return new Set(set).size === set.length;
}
