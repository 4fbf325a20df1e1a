// Words that game recognition weighs.

/** Names and aliases that are also ordinary words: they name a game only in a clear context. */
export const AMBIGUOUS_NAMES: readonly string[] = [
  'control', 'prey', 'inside', 'limbo', 'journey', 'rage', 'cyberpunk', 'wow', 'lol', 'ow', 'hunt',
  'raft', 'dune', 'dirt', 'squad', 'stray', 'peak', 'portal', 'metro', 'mafia', 'doom', 'halo',
  'arc', 'ark', 'repo', 'ron', 'dead space', 'acc', 'ats', 'gd', 'isaac', 'destiny', 'marathon',
  'sims', 'ori', 'persona', 'batman', 'requiem', 'val', 'mc', 'fn', 'grounded', 'crysis', 'cs',
  'league', 'finals', 'skate', 'smite', 'hots', 'settings', 'color', 'colors', 'colour', 'colours',
  'dark', 'night', 'best', 'look', 'game', 'games', 'warm', 'cool', 'clean', 'more', 'less',
  'make', 'bright', 'natural', 'cinematic', 'void', 'hue', 'sky',
];

/** Ordinary words that may still begin a game title (compared in any case). */
export const TITLE_START_WORDS: readonly string[] = [
  'black', 'dark', 'light', 'blue', 'golden', 'cold', 'super', 'little', 'night', 'bright',
  'clean', 'white', 'orange', 'cyberpunk', 'horizon', 'deep', 'dead', 'red', '7',
];

/** Words of a message that tell the genre of a game the catalogue lacks. */
export const GENRE_WORDS: readonly string[] = [
  'horror', 'racing', 'anime', 'survival', 'shooter', 'fps', 'moba', 'sandbox', 'arcade', 'indie',
  'pixel', 'platformer', 'cartoon',
];
