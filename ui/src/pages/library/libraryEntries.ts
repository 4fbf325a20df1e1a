// The looks the Library lists, and which of them its filters let through.
import { knownGameName, SCENE_LOOKS } from '../../data/sceneLooks';
import { completeLook } from '../../lib/look';
import type { LibraryEntry } from '../../looks/LibraryCard';
import type { Config } from '../../types/config';

export type LibraryTab = 'looks' | 'yours' | 'boost';

export interface ListedLook extends LibraryEntry {
  id: string;
  game: string;
  saved: boolean;
}

export const READY_MADE: readonly ListedLook[] = SCENE_LOOKS.map((s) => ({
  ...s,
  source: s.game === 'any' ? 'Brivel' : `Brivel · ${knownGameName(s.game)}`,
  saved: false,
}));

/** The user's saved looks, in the order they were saved. They suit any game. */
export function savedEntries(config: Pick<Config, 'saved'>): ListedLook[] {
  return config.saved.map((s) => ({
    id: `saved-${s.name}`,
    name: s.name,
    source: 'Yours',
    game: 'any',
    scene: 'dusk',
    blurb: 'Saved on this PC.',
    look: completeLook(s.look),
    saved: true,
  }));
}

/** The entries that pass the game filter and the query (trimmed, any letter case, in name or blurb). */
export function shownEntries(entries: readonly ListedLook[], gameFilter: string, query: string): ListedLook[] {
  const q = query.trim().toLowerCase();
  return entries.filter((e) => (gameFilter === 'all' || e.game === gameFilter)
    && (q === '' || `${e.name} ${e.blurb}`.toLowerCase().includes(q)));
}
