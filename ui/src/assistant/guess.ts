// Records for games the catalogue lacks: a title's kind from its name, and sequels of known games.
import { DETAILED_GAMES } from './data/detailedGames';
import { KIND_PATTERNS } from './data/kindPatterns';
import { GENRE_WORDS } from './data/recognitionWords';
import { KIND_SCENES } from './data/scenes';
import { compactId, normalizeName, padded, titleCase } from './names';
import type { GameProfile, Kind } from './types';
import { anyOf } from './words';

type Fragment = (name: string) => boolean;

/** "metro (whole word)" and "repo (word end)" are bounded; other fragments match inside words. */
function fragment(entry: string): Fragment {
  const whole = /^(.*) \(whole word\)$/.exec(entry);
  if (whole) return (name) => padded(name).includes(` ${whole[1]} `);
  const end = /^(.*) \(word end\)$/.exec(entry);
  if (end) return (name) => padded(name).includes(`${end[1]} `);
  return (name) => name.includes(entry);
}

const KIND_TESTS = KIND_PATTERNS.map(([kind, entries]) => [kind, entries.map(fragment)] as const);

/** The kind of the first pattern row with a fragment in the name; general without one. */
export function guessKind(name: string): Kind {
  const normal = normalizeName(name);
  return KIND_TESTS.find(([, tests]) => tests.some((test) => test(normal)))?.[0] ?? 'general';
}

// From the start of a word, a run of letters, blanks and hyphens up to the first genre word that
// ends a word: "darker for my racing" carries its "darker" along, "roguelike-shooter" its prefix.
const GENRE_PHRASE = new RegExp(`(?<![a-z])[a-z -]*?${anyOf(GENRE_WORDS)}(?![a-z])`, 'i');
// Within the genre phrase, the words after the last one that points at the game ("for a dark
// shooter"), and a "game" or "games" after it: what the genre is called in the message.
const POINTING = /^.*(?<![a-z])(?:for|playing|play|in|on|about)\s+/i;
const GAME_AFTER = /^\s+games?(?![a-z])/i;

/** A made-up record for a title the catalogue lacks, its kind guessed from the name or message. */
export function guessedGame(name: string, message = '', exe?: string): GameProfile {
  let kind = guessKind(name);
  const genre = kind === 'general' ? GENRE_PHRASE.exec(message) : null;
  if (genre) kind = guessKind(genre[0]);
  return {
    id: compactId(name),
    name,
    aliases: [normalizeName(name)],
    exes: exe ? [exe] : [],
    kind,
    scene: KIND_SCENES[kind],
    guessed: true,
  };
}

/** A kind of game that a message names instead of a game: a record of that kind, and its words. */
export interface Genre {
  game: GameProfile;
  /** What names the genre in the message, such as "a dark shooter" or "horror games". */
  words: string;
}

/** The genre a message speaks of ("best settings for a dark shooter"), or null. */
export function findGenre(message: string): Genre | null {
  const phrase = GENRE_PHRASE.exec(message);
  if (!phrase) return null;
  const game = GAME_AFTER.exec(message.slice(phrase.index + phrase[0].length))?.[0] ?? '';
  return { game: guessedGame(phrase[0]), words: phrase[0].replace(POINTING, '') + game };
}

const DETAILED_IDS = new Set(DETAILED_GAMES.map((game) => game.id));
const PERCENTAGE = /[0-9]+(?:\.[0-9]+)? ?%/g;

/**
 * A numbered sequel of the game that its aliases do not know: "forza horizon 7" is a guessed
 * Forza Horizon 7 with Forza Horizon 5's kind and traits. Detailed games never get one.
 */
export function guessSequel(message: string, game: GameProfile | null): GameProfile | null {
  if (!game || DETAILED_IDS.has(game.id)) return game;
  const text = padded(normalizeName(message.replace(PERCENTAGE, '')));
  const aliases = game.aliases.map(normalizeName);
  for (const alias of aliases) {
    if (!alias || /[0-9]$/.test(alias)) continue;
    const at = ` ${alias} `;
    for (let from = text.indexOf(at); from >= 0; from = text.indexOf(at, from + 1)) {
      const number = /^([0-9]{1,2}) /.exec(text.slice(from + at.length))?.[1];
      if (number === undefined || aliases.includes(`${alias} ${number}`)) continue;
      const name = titleCase(`${alias} ${number}`);
      const { kind, scene, traits, solo } = game;
      return {
        id: compactId(name), name, aliases: [normalizeName(name)], exes: [], kind, scene, traits, solo,
        guessed: true,
      };
    }
  }
  return game;
}
