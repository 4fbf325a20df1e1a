// What an answer offers next: the suggestion chips after a change, and why a best look is so.
import { KIND_REASONS } from './data/answerTexts';
import { TRAITS } from './data/traits';
import { joinAnd } from './describeLook';
import type { GameProfile, LookOp } from './types';

/** The chips that suit the first move of a change. */
export function followUpChips(ops: readonly LookOp[]): string[] {
  const move = ops.find((op) => op.t === 'move');
  if (!move) return ['More', 'Less', 'Brighter', 'Darker', 'Undo'];
  switch (move.a) {
    case 'light':
    case 'night':
      return move.d > 0
        ? ['A bit brighter', 'Too bright', 'More contrast', 'Undo']
        : ['A bit darker', 'Too dark', 'Undo'];
    case 'warmth':
      return ['More', 'Less', move.d > 0 ? 'Too yellow' : 'Too blue', 'Undo'];
    case 'color':
      return move.d > 0 ? ['More', 'Too much', 'Brighter', 'Darker'] : ['Even less', 'A bit more color', 'Undo'];
    default:
      return ['More', 'Less', 'Brighter', 'Darker', 'Undo'];
  }
}

/** The game without one trailing period: "skate." reads "skate" inside a sentence. */
export function nameInSentence(game: GameProfile): string {
  return game.name.endsWith('.') ? game.name.slice(0, -1) : game.name;
}

/** What the place is made of and what the best look does about it; the kind's reason without traits. */
export function whyThisLook(game: GameProfile): string {
  const traits = (game.traits ?? []).slice(0, 2);
  if (traits.length === 0) return KIND_REASONS[game.kind];
  const place = game.map ?? nameInSentence(game);
  const reasons = traits.map((trait) => (trait === 'dark' && game.noNightLift
    ? 'I left the shadows as dark as the game makes them, because its makers call lifting them unfair'
    : TRAITS[trait].so));
  return `${place} is mostly ${joinAnd(traits.map((trait) => TRAITS[trait].is))}. ${reasons.join('. ')}.`;
}
