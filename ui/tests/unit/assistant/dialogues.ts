// Golden dialogues with the assistant: the messages in order, and what the last reply says.
// The tests check them; the benchmark times them.
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import type { AskContext, AskReply } from '../../../src/assistant/answerTypes';
import { KIND_REASONS } from '../../../src/assistant/data/answerTexts';
import { ASK_HELP_TEXT } from '../../../src/assistant/data/knowledgeTexts';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import type { Look } from '../../../src/types/config';
import { changed, context } from './conversation';

const game = (id: string) => GAME_CATALOG.find((g) => g.id === id)!;
const look = (changes: Partial<Look> = {}): Look => ({ ...LOOK_DEFAULTS, ...changes });

/** What a reply says, in the form the dialogues give it. */
export function said(reply: AskReply) {
  return {
    text: reply.text,
    ...(reply.look ? { look: changed(reply.look) } : {}),
    ...(reply.chips ? { chips: reply.chips } : {}),
    ...(reply.note ? { note: reply.note } : {}),
    ...(reply.action ? { action: reply.action } : {}),
    game: reply.game?.name ?? null,
  };
}

export interface Dialogue {
  what: string;
  messages: string[];
  ctx?: AskContext;
  /** What the last reply says; fields left out are not checked. */
  want: Partial<ReturnType<typeof said>>;
}

const BRIGHTER_CHIPS = ['A bit brighter', 'Too bright', 'More contrast', 'Undo'];
const UNCLEAR_CHIPS = ['Too dark', 'Too bright', 'Too much color', 'Looks washed out', 'Hard to see enemies'];
const BRIGHTER = { gamma: 118, brightness: 5, shadows: 10 };
const RICHER = { saturation: 190, vibrance: 85, contrast: 105 };
const DARK_BEST = { saturation: 215, vibrance: 85, contrast: 105, gamma: 106, shadows: 14 };
const UNCLEAR_TEXT = "I didn't get that one, so I left your colors alone. Try saying what's wrong with the picture, or pick one of these.";
const THANKS_TEXT = 'Glad you like it. Want to keep it? Say "save it", or tell me what else to change.';

export const DIALOGUES: readonly Dialogue[] = [
  { what: 'an empty message', messages: ['   '], want: { text: ASK_HELP_TEXT } },
  { what: 'a greeting', messages: ['hi'], want: { text: ASK_HELP_TEXT } },
  { what: 'help', messages: ['help'], want: { text: ASK_HELP_TEXT } },
  { what: 'a complaint, first', messages: ["it's too dark"],
    want: { text: 'Got it, too dark. I made it brighter.', look: BRIGHTER, chips: BRIGHTER_CHIPS } },
  { what: 'the everywhere look is where a first change starts',
    messages: ['too dark'], ctx: context([], look({ saturation: 150 })),
    want: { look: { saturation: 150, ...BRIGHTER } } },
  { what: 'more reapplies the last ops', messages: ['too dark', 'more'],
    want: { text: 'Went further: brighter.', look: { gamma: 136, brightness: 10, shadows: 20 } } },
  { what: 'less blends halfway back', messages: ['too dark', 'less'],
    want: { text: 'Eased it back about halfway.', look: { gamma: 109, brightness: 3, shadows: 5 } } },
  { what: 'a little less blends 30 %', messages: ['too dark', 'a bit less'],
    want: { text: 'Eased it back a little.', look: { gamma: 113, brightness: 4, shadows: 7 } } },
  { what: 'much less blends 75 %', messages: ['too dark', 'way less'],
    want: { text: 'Eased it back most of the way.', look: { gamma: 105, brightness: 1, shadows: 3 } } },
  { what: 'more of a setting at its top', messages: ['saturation 300', 'more'],
    want: { text: "That's as far as this goes. Try something else, like more contrast or brighter." } },
  { what: 'more at the limit', messages: ['black and white', 'more'],
    want: { text: "That's as far as this goes. Try something else, like more contrast or brighter.",
      chips: ['More contrast', 'Brighter', 'Darker', 'Undo'] } },
  { what: 'more where the night may not be lifted', messages: ['best settings for grimholt', 'brighter'],
    want: { text: `${game('grimholt').rule} So I left it as it is. You can still move the sliders yourself on the Color page.`,
      chips: ['More color', 'More contrast', 'Less glare'] } },
  { what: 'opposite recomputes from the look before', messages: ['too dark', 'wrong way'],
    want: { text: "My mistake. I went the other way: it's now darker.", look: { gamma: 83, brightness: -8, shadows: -5 },
      chips: ['A bit darker', 'Too dark', 'Undo'] } },
  { what: 'opposite for a game', messages: ['skate is too dark', 'the opposite'],
    want: { text: "My mistake. I went the other way: it's now darker for skate." } },
  { what: 'nothing changed after a change pushes to strength 3', messages: ['too dark', "it didn't change anything"],
    want: { text: "I pushed it much harder this time: it's now brighter.", look: { gamma: 150, brightness: 14, shadows: 28 },
      action: 'diagnose' } },
  { what: 'nothing changed before any change', messages: ['nothing happened'],
    want: { text: "Let me check what's stopping it.", action: 'diagnose' } },
  { what: 'nothing changed at the limit', messages: ['saturation 300', 'still the same'],
    want: { text: 'That setting is already as far as it goes.', chips: ['Undo', 'Brighter', 'More contrast'], action: 'diagnose' } },
  { what: 'undo with nothing to undo', messages: ['undo'],
    want: { text: "There's nothing to undo yet. Tell me what you'd like to change." } },
  { what: 'undo after a change', messages: ['too dark', 'go back'],
    want: { text: 'Okay, I put it back to how it was before that change.', action: 'undo' } },
  { what: 'a dislike is an undo', messages: ['warmer', 'nope'], want: { action: 'undo' } },
  { what: 'reset', messages: ['warmer', 'back to normal'],
    want: { text: 'Back to normal Windows colors.', look: {}, chips: ['Best settings', 'More color', 'Undo'] } },
  { what: 'yes without a look', messages: ['yes'], want: { text: "Tell me how you want it to look first, and I'll set it." } },
  { what: 'apply it without a look', messages: ['apply it'],
    want: { text: "Tell me how you want it to look first, and I'll set it." } },
  { what: 'yes after a look', messages: ['warmer', 'ok apply it now'], want: { text: '', look: { temperature: 20 }, action: 'apply' } },
  { what: 'save without a look', messages: ['save'],
    want: { text: "There's nothing to save yet. Tell me how you want it to look first." } },
  { what: 'save after a look', messages: ['warmer', 'save it'], want: { text: '', action: 'save' } },
  { what: 'thanks after an answer', messages: ['warmer', 'thanks'],
    want: { text: 'Glad you like it. Want to keep it? Say "save it", or tell me what else to change.',
      chips: ['Save it', 'A bit more', 'Undo'] } },
  { what: 'thanks first', messages: ['thank you'], want: { text: 'Anytime. Tell me a game or how you want it to look.' } },
  { what: 'a message without a request', messages: ['idk'],
    want: { text: "I didn't get that one, so I left your colors alone. Try saying what's wrong with the picture, or pick one of these.",
      chips: UNCLEAR_CHIPS } },
  { what: 'a bad look without a request', messages: ['looks bad'],
    want: { text: "What's wrong with it? Pick the closest, or tell me in your own words.", chips: UNCLEAR_CHIPS } },
  { what: 'a setting already in place', messages: ['saturation 200', 'saturation 200'],
    want: { text: "It's already set to that.", look: { saturation: 200 }, chips: ['More', 'Less', 'Undo'] } },
  { what: 'a setting', messages: ['saturation 200'], want: { text: 'Done.', look: { saturation: 200 } } },
  { what: 'a colour for one part of the picture', messages: ['make the grass greener'],
    want: { text: 'Made it greener.', note: 'I change the whole picture, so other things with that color change too.' } },
  { what: 'a change except one part', messages: ['make it warmer except the sky'],
    want: { text: 'Made it warmer.', look: { temperature: 20 },
      note: "I can only change the whole picture, so I can't leave one part of it out." } },
  { what: 'a game named with a period', messages: ['best settings for skate', 'darker'],
    want: { text: 'Made it darker for skate.' } },
  { what: 'a knowledge question', messages: ['what is hdr'],
    want: { text: 'HDR lets a screen show much brighter highlights and more shades. It needs a monitor that gets bright enough. On cheaper ones it often looks washed out, and normal mode with a bit more contrast looks better. With Windows HDR on, some color filters behave differently.' } },
  { what: 'the current look after a change', messages: ['saturation 150', 'what are my settings'],
    want: { text: 'Right now: Saturation 150%. Everything else is at its normal value.' } },

  // The assistant's own words are never a game: a filler, praise, a field, an amount.
  { what: 'a filler is no request and no game', messages: ['hmm'],
    want: { text: UNCLEAR_TEXT, chips: UNCLEAR_CHIPS, game: null } },
  { what: 'after a filler the next change has no game', messages: ['hmm', 'brighter'],
    want: { text: 'Made it brighter.', look: BRIGHTER, game: null } },
  { what: 'praise after a change is thanks', messages: ['brighter', 'perfect'],
    want: { text: THANKS_TEXT, chips: ['Save it', 'A bit more', 'Undo'], game: null } },
  { what: 'praise first is thanks', messages: ['awesome'],
    want: { text: 'Anytime. Tell me a game or how you want it to look.', game: null } },
  { what: 'praise with a request is the best look', messages: ['make it look amazing'],
    want: { text: 'Made it richer.', look: RICHER, game: null } },
  { what: 'praise with more goes further', messages: ['brighter', 'perfect but a bit more'],
    want: { text: 'Went further: a bit brighter.', look: { gamma: 127, brightness: 7, shadows: 14 }, game: null } },
  ...([
    ['red 200', { red: 150 }], ['blue 80', { blue: 80 }], ['temp 30', { temperature: 30 }],
    ['warmth 20', { temperature: 20 }], ['sat 200', { saturation: 200 }], ['blacks 20', { blacks: 20 }],
    ['min vibrance', { vibrance: 50 }], ['min gamma', { gamma: 50 }], ['green 120', { green: 120 }],
  ] as const).map(([message, changes]): Dialogue => ({
    what: `the setting ${message}`, messages: [message], want: { text: 'Done.', look: changes, game: null },
  })),
  { what: 'a setting and a colour word', messages: ['red 120, ruby'],
    want: { text: 'Made it redder.', look: { red: 120 }, game: null } },
  { what: 'a field word that moves', messages: ['blacks pop more'],
    want: { text: 'Made it deeper in the blacks.', look: { blacks: 22 }, game: null } },
  { what: 'an amount word as people spell it', messages: ['lil brighter'],
    want: { text: 'Made it a bit brighter.', look: { gamma: 109, brightness: 2, shadows: 4 }, game: null } },
  { what: 'the current settings, with no game', messages: ['saturation 150', 'what are my current settings'],
    want: { text: 'Right now: Saturation 150%. Everything else is at its normal value.', game: null } },
  { what: 'the current settings at normal', messages: ['what are my current settings'],
    want: { text: 'Right now everything is at normal Windows colors.', game: null } },
  { what: 'a refusal stays a refusal', messages: ['dont touch the colors, just brighter'],
    want: { text: 'Made it a bit brighter.', look: { gamma: 109, brightness: 2, shadows: 4 }, game: null } },

  // A game's name cut out of a message leaves its clauses apart.
  { what: 'a game named before its clauses', messages: ['valorant, warmer, less contrast'],
    want: { text: 'Made it warmer and lower in contrast for VALORANT.', look: { temperature: 20, contrast: 92 } } },
  { what: 'the same clauses without a game', messages: ['warmer, less contrast'],
    want: { text: 'Made it warmer and lower in contrast.', look: { temperature: 20, contrast: 92 }, game: null } },
  { what: 'a game named in the first clause', messages: ['cs2 brighter, less saturation'],
    want: { text: 'Made it brighter and less colorful for Counter-Strike 2.', game: 'Counter-Strike 2',
      look: { saturation: 80, gamma: 118, brightness: 5, shadows: 10 } } },
  { what: 'a game whose name reads dark, with a complaint and a wish', messages: ['Dark Souls 3 is too dark, more contrast'],
    want: { text: 'Got it, too dark. I made it brighter and higher in contrast for Dark Souls III.',
      look: { gamma: 118, brightness: 5, shadows: 10, contrast: 108 } } },
  { what: 'a number keeps its point when the game is cut out', messages: ['cs2 gamma 1.2'],
    want: { text: 'Done for Counter-Strike 2.', look: { gamma: 120 } } },

  // A genre without a game gets that kind's best look.
  { what: 'a dark shooter', messages: ['best settings for a dark shooter'],
    want: { text: `Here's what I'd use. ${KIND_REASONS.dark}`, look: DARK_BEST, game: null } },
  { what: 'a shooter', messages: ['best settings for a shooter'],
    want: { text: `Here's what I'd use. ${KIND_REASONS.tactical}`, game: null,
      look: { saturation: 190, vibrance: 85, contrast: 107, highlights: -6, shadows: 6 } } },
  { what: 'horror games', messages: ['what look for horror games'],
    want: { text: `Here's what I'd use. ${KIND_REASONS.dark}`, look: DARK_BEST, game: null } },
  { what: 'a genre after a game is about the genre', messages: ['best settings for cs2', 'best settings for a horror game'],
    want: { text: `Here's what I'd use. ${KIND_REASONS.dark}`, look: DARK_BEST, game: null } },

  // "Even less" goes on lowering what the change lowered.
  { what: 'even less after less color', messages: ['less color', 'Even less'],
    want: { text: 'Went further: less colorful.', look: { saturation: 60 } } },
  { what: 'even less after more color eases back', messages: ['more color', 'even less'],
    want: { text: 'Eased it back about halfway.', look: { saturation: 145, vibrance: 68, contrast: 103 } } },
];
