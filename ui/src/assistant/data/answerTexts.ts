// Fixed texts of answer composition.
import type { Kind } from '../types';

export const NO_RULES_NOTE = "I don't have this game's rules. Changing colors is usually fine, but if it's online, check its rules before brightening dark areas.";

/** Why the best look for a game of each kind is as it is. */
export const KIND_REASONS: Readonly<Record<Kind, string>> = {
  dark: 'Games like this are usually dark, so I made the shadows easier to see into and the colors richer.',
  tactical: 'Spotting players comes first in games like this, so I went for clear edges, less glare and stronger colors.',
  vivid: 'Games like this are usually colorful already, so I only pushed it a little.',
  arcade: 'Bold colors suit games like this, so I went strong.',
  racing: 'I kept it realistic, with less glare from the sky.',
  sandbox: 'I made the world look richer without going neon.',
  general: "It's a good all-round start: richer colors and a little more contrast.",
};
