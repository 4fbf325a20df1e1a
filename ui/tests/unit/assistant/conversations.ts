// Generated conversations for the property test and the benchmark: several turns of requests,
// follow-ups, chips, undo and game names, known and made up, from a seeded generator.
import { GAME_CATALOG, GAME_MAPS } from '../../../src/assistant/catalog';
import type { LocalGame } from '../../../src/assistant/types';
import { EXAMPLE_MESSAGES, randomMessage, randomSource } from './messages';

/** The user's own games the conversations run with: known, made up and with regex characters. */
export const LOCAL_GAMES: readonly LocalGame[] = [
  { name: 'ELDEN RING', exe: 'eldenring.exe' },
  { name: 'Counter-Strike 2', exe: 'cs2.exe' },
  { name: 'Hollow Tree Valley', exe: 'htv.exe' },
  { name: 'C++ Quest (Deluxe)*', exe: '' },
];

const FOLLOW_UPS: readonly string[] = [
  'more', 'less', 'a bit less', 'way more', 'again', 'undo', 'go back', 'opposite', 'wrong way',
  "it didn't change anything", 'nothing happened', 'still the same', 'yes', 'apply it', 'save it',
  'thanks', 'perfect', 'reset', 'hmm', 'looks bad', 'Too dark', 'Too bright', 'Too much color',
  'Looks washed out', 'Hard to see enemies', 'A bit brighter', 'Even less', 'Best settings', 'Undo',
  'for all games', 'what are my current settings', 'is this bannable', 'crosshair color',
];

const MADE_UP = ['Hollow Tree Valley', 'Night Racer Turbo', 'forza horizon 7', 'R.E.P.O. 2', 'C++ Quest'];

const pick = <T,>(list: readonly T[], random: () => number): T => list[Math.floor(random() * list.length)]!;

function turn(random: () => number): string {
  const r = random();
  if (r < 0.3) return pick(FOLLOW_UPS, random);
  if (r < 0.5) return pick(EXAMPLE_MESSAGES, random);
  if (r < 0.62) return `best settings for ${pick(GAME_CATALOG, random).name}`;
  if (r < 0.7) return `${pick(['too dark on', 'warmer for', 'on'], random)} ${pick(GAME_MAPS, random).name}`;
  if (r < 0.78) return `make ${pick(MADE_UP, random)} ${pick(['brighter', 'pop', 'less gray', 'cinematic'], random)}`;
  return randomMessage(random, 10);
}

/** `count` conversations of 2 to 8 turns from one seed. */
export function generatedConversations(count: number, seed = 7): string[][] {
  const random = randomSource(seed);
  return Array.from({ length: count }, () => Array.from({ length: 2 + Math.floor(random() * 7) }, () => turn(random)));
}
