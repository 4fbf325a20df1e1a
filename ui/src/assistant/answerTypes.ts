// What answer composition is given and what it hands back to the Ask page.
import type { Look } from '../types/config';
import type { GameProfile, LocalGame, LookOp, Scene } from './types';

export type AskAction = 'diagnose' | 'undo' | 'apply' | 'save';

export interface AskReply {
  /** Empty for apply and save, whose text the page writes. */
  text: string;
  /** The proposed look, when the answer changes the picture. */
  look?: Look;
  /** The look it was computed from, shown as "Before". */
  from?: Look;
  ops?: readonly LookOp[];
  bullets?: readonly string[];
  game?: GameProfile | null;
  scene?: Scene;
  chips?: readonly string[];
  note?: string;
  action?: AskAction;
}

/** The conversation's memory of the last answer that carried a look. */
export interface AskMemory {
  look: Look;
  game: GameProfile | null;
  ops: readonly LookOp[];
  /** The look that answer started from. */
  before: Look | null;
}

export interface AskContext {
  /** The user's configured and installed games. */
  local: readonly LocalGame[];
  /** The look stored now for the game, or the everywhere look. */
  current: (game: GameProfile | null) => Look;
  /** The one configured game that is running, or null. */
  playing: GameProfile | null;
}
