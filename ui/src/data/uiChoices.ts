// The choices the Customize page offers for the window's own preferences.
import type { NavPageId } from './navPages';

export interface Choice<V> {
  v: V;
  label: string;
}

/** The pages the window may open on, in the order offered. */
export const START_PAGE_CHOICES: readonly Choice<NavPageId>[] = [
  { v: 'color', label: 'Color' },
  { v: 'library', label: 'Library' },
  { v: 'games', label: 'Games' },
  { v: 'boost', label: 'Dira Zured' },
  { v: 'resolution', label: 'Resolution' },
];

/** What the window's close button does: hide to the tray (true) or quit (false). */
export const CLOSE_CHOICES: readonly Choice<boolean>[] = [
  { v: true, label: 'Hide to tray' },
  { v: false, label: 'Quit' },
];
