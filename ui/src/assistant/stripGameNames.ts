// A message with the names of its game cut out, so that "Dark Souls" asks for nothing dark.
import { findLocalGame } from './findGame';
import { nameVariants } from './nameVariants';
import { normalizeName } from './names';
import type { GameProfile, LocalGame } from './types';

export function stripGameNames(message: string, game: GameProfile | null,
  local: readonly LocalGame[]): string {
  if (!game) return message;
  const sources = [game.name, ...game.aliases];
  const mine = findLocalGame(message, local);
  if (mine) sources.push(mine.name);
  const forms = sources
    .flatMap((source) => [...nameVariants(source), normalizeName(source)])
    .filter(Boolean);
  // Longest first (a stable sort keeps equal lengths in order), so "dark souls 3" goes whole
  // before "dark souls" could leave its number behind.
  const ordered = [...forms].sort((a, b) => b.length - a.length);
  let text = ` ${message.toLowerCase().replace(/['’™®©]/g, '')
    .replace(/[^a-z0-9&]+/g, ' ').trim()} `;
  for (const form of ordered) {
    const bounded = ` ${form} `;
    while (text.includes(bounded)) text = text.split(bounded).join(' ');
  }
  return text.trim();
}
