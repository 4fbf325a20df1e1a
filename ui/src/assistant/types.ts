// The assistant's records: games and maps as it knows them, and the changes a message asks for.

export const KINDS = ['dark', 'tactical', 'vivid', 'arcade', 'racing', 'sandbox', 'general'] as const;
export type Kind = (typeof KINDS)[number];

export const SCENES = ['night', 'city', 'arena', 'desert', 'forest', 'dusk', 'snow'] as const;
export type Scene = (typeof SCENES)[number];

export const TRAIT_IDS = [
  'green', 'sandy', 'snow', 'dark', 'drab', 'neon', 'colorful', 'foggy',
  'bright', 'warm', 'cool', 'city', 'water', 'space', 'pixel', 'mono',
] as const;
export type Trait = (typeof TRAIT_IDS)[number];

export interface GameProfile {
  id: string;
  name: string;
  /** Compared after `normalizeName`. */
  aliases: readonly string[];
  /** Lower-case process file names. */
  exes: readonly string[];
  kind: Kind;
  scene: Scene;
  /** Most telling first; absent on guessed records. */
  traits?: readonly Trait[];
  /** Mostly played alone; absent reads as false. */
  solo?: boolean;
  /** What the game's makers allow, quoted by answers. */
  rule?: string;
  /** The look must not lift the night. */
  noNightLift?: boolean;
  /** Made up for a game the catalogue lacks. */
  guessed?: boolean;
  /** Set on a record narrowed to one map. */
  map?: string;
}

export interface GameMap {
  /** The id of its game. */
  game: string;
  name: string;
  aliases: readonly string[];
  traits: readonly Trait[];
  /** Recognised in any message, even when no game is named. */
  unique: boolean;
}

/** One of the user's own games: configured with a look, or installed. */
export interface LocalGame {
  name: string;
  /** May be empty. */
  exe: string;
}

export const SET_FIELDS = [
  'saturation', 'vibrance', 'brightness', 'contrast', 'gamma', 'temperature',
  'shadows', 'highlights', 'blacks', 'whites', 'red', 'green', 'blue',
] as const;
export type SetField = (typeof SET_FIELDS)[number];

export const MOVE_AXES = [
  'warmth', 'contrast', 'color', 'red', 'green', 'blue', 'pink', 'purple', 'teal',
  'light', 'night', 'glare', 'blacks',
] as const;
export type MoveAxis = (typeof MOVE_AXES)[number];

export const STYLES = [
  'bw', 'visibility', 'washed', 'muddy', 'horror', 'cinematic', 'neon', 'vintage',
  'anime', 'soft', 'eyes', 'hdr', 'sunny', 'winter', 'natural', 'best',
] as const;
export type Style = (typeof STYLES)[number];

/** 1 a little, 2 normal, 3 a lot. */
export type Strength = 1 | 2 | 3;
export type Direction = 1 | -1;

/** `v` of a set op that means as high, or as low, as the field goes. */
export const TO_THE_TOP = 9999;
export const TO_THE_BOTTOM = -9999;

export type LookOp =
  /** by false: set `f` to `v`; by true: change `f` by `v`. */
  | { t: 'set'; f: SetField; v: number; by: boolean }
  /** `complaint`: the message complains of the present picture; absent reads as false. */
  | { t: 'move'; a: MoveAxis; d: Direction; n: Strength; complaint?: boolean }
  | { t: 'style'; s: Style; n: Strength };
