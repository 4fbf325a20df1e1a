import type { IconName } from '../controls/icons';

export type NavPageId =
  | 'color' | 'ask' | 'library' | 'resolution' | 'monitor'
  | 'customize' | 'crosshair' | 'games' | 'boost' | 'phone';

/** Every page id the frame can show: the rail's pages and the More page. */
export type PageId = NavPageId | 'settings';

export interface NavPage {
  id: NavPageId;
  label: string;
  icon: IconName;
}

/** The navigation rail, top to bottom. */
export const NAV_PAGES: readonly NavPage[] = [
  { id: 'color', label: 'Color', icon: 'palette' },
  { id: 'ask', label: 'Ask', icon: 'sparkles' },
  { id: 'library', label: 'Library', icon: 'layers' },
  { id: 'resolution', label: 'Resolution', icon: 'monitor-cog' },
  { id: 'monitor', label: 'Monitor', icon: 'monitor' },
  { id: 'customize', label: 'Customize', icon: 'sliders-horizontal' },
  { id: 'crosshair', label: 'Crosshair', icon: 'crosshair' },
  { id: 'games', label: 'Games', icon: 'gamepad-2' },
  { id: 'boost', label: 'Boost & Zoom', icon: 'moon' },
  { id: 'phone', label: 'Phone', icon: 'smartphone' },
];

/** The entry below the list, apart from it. */
export const MORE_PAGE: { id: 'settings'; label: string; icon: IconName } = {
  id: 'settings',
  label: 'More',
  icon: 'settings',
};

/**
 * Pages that a stored start page may open. Ask and Customize are left out on purpose:
 * a start there falls back to Color.
 */
export const START_PAGES: readonly NavPageId[] = [
  'color', 'library', 'resolution', 'monitor', 'crosshair', 'games', 'boost', 'phone',
];
