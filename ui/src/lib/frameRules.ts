// Decisions the page frame makes from the settings, kept apart from the components so
// that they read (and test) as plain rules.
import { DEFAULT_ACCENT } from '../data/theme';
import { START_PAGES, type PageId } from '../data/navPages';
import type { Config, UiPrefs } from '../types/config';

/** What the Color page edits: the everywhere look or one game's look. */
export type EditTarget = { kind: 'default' } | { kind: 'game'; exe: string };

export const DEFAULT_TARGET: EditTarget = { kind: 'default' };

/**
 * The page to open instead of Color once the first state arrives, or null to stay.
 * Ask and Customize are never start pages, nor is anything that names no page.
 */
export function startPageFrom(ui: Partial<UiPrefs> | undefined): PageId | null {
  const wanted = ui?.startPage;
  if (!wanted || wanted === 'color') return null;
  return (START_PAGES as readonly string[]).includes(wanted) ? (wanted as PageId) : null;
}

/** Sets data-accent (absent for the default accent) and data-compact on the root element. */
export function applyThemeAttributes(root: HTMLElement, ui: Partial<UiPrefs> | undefined): void {
  const accent = ui?.accent;
  if (accent === undefined || accent === DEFAULT_ACCENT) root.removeAttribute('data-accent');
  else root.setAttribute('data-accent', accent);
  if (ui?.compact === true) root.setAttribute('data-compact', '');
  else root.removeAttribute('data-compact');
}

/** A game target whose game has gone falls back to the everywhere look. */
export function repairTarget(target: EditTarget, config: Pick<Config, 'games'> | null): EditTarget {
  if (target.kind !== 'game' || !config) return target;
  return config.games.some((g) => g.exe === target.exe) ? target : DEFAULT_TARGET;
}

/** What the title bar's Close does. */
export type CloseAction = 'quit' | 'tray-hint' | 'hide';

export function closeAction(config: Pick<Config, 'ui' | 'trayHintShown'> | null): CloseAction {
  if (config && config.ui.closeToTray === false) return 'quit';
  if (config && !config.trayHintShown) return 'tray-hint';
  return 'hide';
}

export type PageMode = 'main' | 'overlay';

/** The crosshair window, or a browser asked for it, shows only the crosshair. */
export function pageMode(label: string | null, search: string): PageMode {
  return label === 'crosshair' || search.includes('overlay=crosshair') ? 'overlay' : 'main';
}
