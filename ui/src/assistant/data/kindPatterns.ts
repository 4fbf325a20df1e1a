// Name fragments that tell what kind of game an unknown title is. The first row with a fragment
// in the normalised name decides. A fragment matches anywhere, even inside a word, unless it is
// marked "(whole word)" or "(word end)".
import type { Kind } from '../types';

export const KIND_PATTERNS: readonly (readonly [Kind, readonly string[]])[] = [
  ['dark', [
    'horror', 'scary', 'phasmo', 'outlast', 'resident evil', 'silent hill', 'amnesia',
    'lethal company', 'dead space', 'dead by', 'dead island', 'dead rising', '4 dead',
    'walking dead', 'zombie', 'alan wake', 'stalker', 'dying light', 'dark', 'souls', 'elden ring',
    'bloodborne', 'diablo', 'metro (whole word)', 'hunt showdown', 'alien', 'backrooms', 'poppy',
    'freddy', 'fnaf', 'repo (word end)', 'sons of the forest', 'the forest', 'doom', 'dungeon',
  ]],
  ['racing', [
    'racing', 'racer', 'race (whole word)', 'forza', 'gran turismo', 'need for speed',
    'nfs (whole word)', 'f1 (whole word)', 'dirt', 'rally', 'beamng', 'drift', 'driving',
    'the crew', 'motogp', 'snowrunner', 'truck',
  ]],
  ['vivid', [
    'genshin', 'honkai', 'anime', 'dota', 'smite', 'paladins', 'splatoon', 'splitgate',
    'fall guys', 'cuphead', 'hades', 'mario', 'sonic', 'kart', 'zenless', 'wuthering', 'brawl',
    'persona', 'platformer', 'moba', 'hero shooter', 'cartoon',
  ]],
  ['tactical', [
    'battlefield', 'arma (whole word)', 'squad', 'hell let loose', 'insurgency', 'ready or not',
    'sniper', 'ghost recon', 'the division', 'halo', 'destiny', 'delta force', 'xdefiant',
    'combat', 'warfare', 'military', 'tactical', 'shooter', 'fps (whole word)', 'arc raiders',
    'world of tanks',
  ]],
  ['sandbox', [
    'terraria', 'valheim', 'ark (whole word)', 'palworld', 'satisfactory', 'subnautica', '7 days',
    'stardew', 'no mans sky', 'survival', 'craft', 'sims', 'cities', 'farming', 'sandbox',
    'builder',
  ]],
  ['arcade', [
    'arcade', 'run (whole word)', 'runner', 'party', 'among us', 'geometry dash', 'shotgun',
    'indie', 'retro', 'pixel',
  ]],
];
