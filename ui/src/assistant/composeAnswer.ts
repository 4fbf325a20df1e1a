// The assistant's decision procedure: which kind of answer a message gets, and its text, look
// and suggestions. It never calls the core; applying, undoing and saving are asked of the page
// through the reply's action.
import { LOOK_DEFAULTS } from '../data/lookDefaults';
import { looksEqual } from '../lib/look';
import type { Look } from '../types/config';
import { amountOf } from './amount';
import * as words from './answerWords';
import type { AskContext, AskMemory, AskReply } from './answerTypes';
import { applyOps, blendLooks } from './applyOps';
import { COMPLAINT_WORDS } from './data/lookWords';
import { ASK_HELP_TEXT } from './data/knowledgeTexts';
import { NO_RULES_NOTE } from './data/answerTexts';
import { changeBullets, describeOps, joinAnd } from './describeLook';
import { findCatalogGame } from './findGame';
import { followUpChips, nameInSentence, whyThisLook } from './followUps';
import { knowledgeAnswer } from './knowledge';
import { finishLook } from './lookSteps';
import { findGenre, type Genre } from './guess';
import { findMap, withMap } from './maps';
import { normalizeName } from './names';
import { normalizeMessage } from './normalizeMessage';
import { parseRequest } from './parseRequest';
import { recognizeGame } from './recognizeGame';
import { cutNames, stripGameNames } from './stripGameNames';
import type { GameMap, GameProfile, LookOp, Scene, Strength } from './types';
import { has } from './words';

/** What the message and the conversation so far say, worked out once before deciding. */
interface Situation {
  norm: string;
  ops: LookOp[];
  last: AskMemory | null;
  everywhere: boolean;
  /** The game the message names, unless it speaks of every game. */
  named: GameProfile | null;
  /** No other game than the last answer's is named. */
  sameGame: boolean;
  map: GameMap | null;
  /** The game at hand, narrowed to the map when one was found. */
  g: GameProfile | null;
  /** A kind of game the message asks about instead of a game. */
  genre: Genre | null;
  /** Whose kind and traits a new look follows: the game at hand, else the genre. */
  lookFor: GameProfile | null;
  from: Look;
  scene: Scene;
  forSuffix: string;
}

interface Extra {
  note?: string;
  action?: AskReply['action'];
  chips?: readonly string[];
}

const isColorUp = (op: LookOp) => op.t === 'move' && op.a === 'color' && op.d > 0;
const atStrength = (ops: readonly LookOp[], n: Strength): LookOp[] =>
  ops.map((op) => (op.t === 'set' ? op : { ...op, n }));
const PARTIAL_AXES = new Set(['red', 'green', 'blue', 'pink', 'purple', 'teal', 'warmth', 'color']);

/**
 * The ops of the message with the names of its game and map cut out, and the words of a genre
 * it asks about: "a dark shooter" asks for nothing dark.
 */
function requestedOps(message: string, found: GameProfile | null, genre: Genre | null,
  last: AskMemory | null, ctx: AskContext): LookOp[] {
  const opsMap = findMap(message, found ?? last?.game ?? ctx.playing);
  const names = [...(opsMap?.aliases ?? []), ...(genre ? [normalizeName(genre.words)] : [])];
  return parseRequest(cutNames(stripGameNames(message, found, ctx.local), names, ' , '));
}

function situation(message: string, last: AskMemory | null, ctx: AskContext): Situation {
  const norm = normalizeMessage(message);
  const found = recognizeGame(message, ctx.local);
  const genre = found === null && has(norm, words.ASKS_FOR_BEST) ? findGenre(message) : null;
  const ops = requestedOps(message, found, genre, last, ctx);
  const mentioned = findCatalogGame(message) ?? found;
  const everywhere = has(norm, words.EVERYWHERE);
  // A complaint about the last change that happens to read like a title names no game.
  const complaint = has(norm, words.NOTHING_CHANGED) || words.undoWords(norm) || has(norm, words.OPPOSITE);
  const madeUp = complaint && mentioned?.guessed === true
    && !ctx.local.some((game) => game.name === mentioned.name);
  const named = everywhere || madeUp ? null : found;
  const sameGame = named === null || (last?.game != null && named.id === last.game.id);
  // A genre, like every game, is asked about instead of the game of the last answer.
  const game = named ?? (everywhere || genre ? null : last ? last.game : ctx.playing);
  const map = game ? findMap(message, game) : null;
  const g = game && map ? withMap(game, map) : game;
  return {
    norm,
    ops,
    last,
    everywhere,
    named,
    sameGame,
    map,
    g,
    genre,
    lookFor: g ?? genre?.game ?? null,
    from: sameGame && last ? last.look : ctx.current(g),
    scene: (g ?? genre?.game)?.scene ?? 'dusk',
    forSuffix: g ? ` for ${nameInSentence(g)}` : '',
  };
}

/** A reply that changes the picture, with its bullets, chips and the notes that apply. */
function lookReply(s: Situation, look: Look, ops: readonly LookOp[], text: string, extra: Extra = {}): AskReply {
  const { g, map } = s;
  const finished = finishLook(look);
  const lifts = finished.gamma > 104 || finished.shadows > 0 || finished.brightness > 0;
  let ruleNote = extra.note;
  if (ruleNote === undefined && s.named !== null && !s.sameGame && g) {
    ruleNote = g.rule ?? (lifts && !g.solo ? NO_RULES_NOTE : undefined);
  }
  const except = has(s.norm, words.EXCEPT);
  const partial = except || (has(s.norm, words.PART_OF_PICTURE)
    && s.ops.some((op) => op.t === 'move' && PARTIAL_AXES.has(op.a)));
  const notes = [
    ruleNote,
    map && g && `This is set for all of ${g.name}, not only ${map.name}, because I can't tell which map you're on.`,
    partial && (except
      ? "I can only change the whole picture, so I can't leave one part of it out."
      : 'I change the whole picture, so other things with that color change too.'),
  ].filter((note): note is string => typeof note === 'string' && note !== '');
  const reply: AskReply = {
    text,
    look: finished,
    from: s.from,
    ops,
    bullets: changeBullets(s.from, finished),
    game: g,
    scene: s.scene,
    chips: followUpChips(ops),
  };
  if (extra.action) reply.action = extra.action;
  if (extra.chips) reply.chips = extra.chips;
  if (notes.length > 0) reply.note = notes.join(' ');
  return reply;
}

function flip(s: Situation, last: AskMemory): AskReply {
  const flipped = last.ops.map((op) => (op.t === 'move' ? { ...op, d: -op.d as 1 | -1, complaint: false } : op));
  const { look } = applyOps(last.before ?? s.from, flipped, s.lookFor, false);
  return lookReply(s, look, flipped,
    `My mistake. I went the other way: it's now ${describeOps(flipped) || 'changed'}${s.forSuffix}.`);
}

function pushHarder(s: Situation): AskReply {
  const last = s.last;
  if (!last || last.ops.length === 0) {
    return { text: "Let me check what's stopping it.", action: 'diagnose', game: s.g };
  }
  const { look } = applyOps(s.from, atStrength(last.ops, 3), s.lookFor, false);
  if (looksEqual(look, s.from)) {
    return {
      text: 'That setting is already as far as it goes.', action: 'diagnose', game: s.g,
      chips: ['Undo', 'Brighter', 'More contrast'],
    };
  }
  return lookReply(s, look, last.ops,
    `I pushed it much harder this time: it's now ${describeOps(last.ops) || 'stronger'}${s.forSuffix}.`,
    { action: 'diagnose' });
}

/** Less or more of the last change, for a message that asks for nothing new; null for neither. */
function followUp(s: Situation, last: AskMemory): AskReply | null {
  const n = amountOf(s.norm);
  const lowered = last.ops.find((op) => op.t === 'move')?.d === -1;
  const evenLess = lowered && has(s.norm, words.EVEN_LESS);
  if (has(s.norm, words.LESS) && !evenLess) {
    const target = last.before && !looksEqual(last.before, s.from) ? last.before : LOOK_DEFAULTS;
    const look = blendLooks(s.from, target, n === 1 ? 0.3 : n === 2 ? 0.5 : 0.75);
    const howFar = n === 1 ? 'a little' : n === 3 ? 'most of the way' : 'about halfway';
    return lookReply(s, look, last.ops, `Eased it back ${howFar}${s.forSuffix}.`);
  }
  if (!has(s.norm, words.MORE) && !evenLess) return null;
  const ops: LookOp[] = last.ops.length > 0 ? atStrength(last.ops, n) : [{ t: 'move', a: 'color', d: 1, n }];
  const { look, capped } = applyOps(s.from, ops, s.lookFor, false);
  if (looksEqual(look, s.from)) {
    return {
      text: (capped && s.g?.rule) || "That's as far as this goes. Try something else, like more contrast or brighter.",
      chips: ['More contrast', 'Brighter', 'Darker', 'Undo'],
      game: s.g,
    };
  }
  return lookReply(s, look, ops, `Went further: ${describeOps(ops) || 'stronger'}${s.forSuffix}.`);
}

/** Whether the map named now is another than the last answer's. */
function newMap(s: Situation): boolean {
  return s.map !== null && s.map.name !== s.last?.game?.map;
}

function newLook(s: Situation, ops: readonly LookOp[]): AskReply {
  const { g, from, last, lookFor } = s;
  const freshChange = ops.some((op) => (op.t === 'style' && !['washed', 'muddy', 'eyes'].includes(op.s))
    || (isColorUp(op) && op.t === 'move' && !op.complaint));
  const freshPlace = !last || !s.sameGame || s.everywhere || s.genre !== null || newMap(s);
  const fresh = freshChange && freshPlace && !has(s.norm, words.NOT_FRESH);
  let result = applyOps(from, ops, lookFor, fresh);
  // Asking for more colour never lowers saturation.
  if (fresh && ops.some(isColorUp) && result.look.saturation <= from.saturation) {
    result = applyOps(from, ops, lookFor, false);
  }
  const { look, capped } = result;
  const complaints = ops.flatMap((op) => {
    const row = op.t === 'move' && op.complaint ? COMPLAINT_WORDS[op.a] : undefined;
    return row && op.t === 'move' ? [row[op.d > 0 ? 0 : 1]] : [];
  });
  const description = describeOps(ops);
  const allSet = ops.every((op) => op.t === 'set');
  if (looksEqual(look, from)) {
    if (capped) {
      return {
        text: `${g?.rule ?? ''} So I left it as it is. You can still move the sliders yourself on the Color page.`.trim(),
        game: g,
        chips: ['More color', 'More contrast', 'Less glare'],
      };
    }
    return {
      text: allSet
        ? "It's already set to that."
        : `Your colors${s.forSuffix} are already what I'd pick. Say "more" to push further, or tell me what bothers you.`,
      game: g, look: from, from, ops, scene: s.scene, chips: ['More', 'Less', 'Undo'],
    };
  }
  const newPlace = (s.named !== null && !s.sameGame) || s.genre !== null || newMap(s);
  let text: string;
  if (allSet) text = `Done${s.forSuffix}.`;
  else if (complaints.length > 0) text = `Got it, ${joinAnd(complaints)}. I made it ${description}${s.forSuffix}.`;
  else if (newPlace && lookFor && ops.some((op) => op.t === 'style' && op.s === 'best')) {
    text = `Here's what I'd use${s.forSuffix}${s.map ? ` on ${s.map.name}` : ''}. ${whyThisLook(lookFor)}`;
  } else text = `Made it ${description}${s.forSuffix}.`;
  return lookReply(s, look, ops, text, capped && g?.rule ? { note: g.rule } : {});
}

/** The answer to one message, given the memory of the last answer and the user's games. */
export function composeAnswer(message: string, last: AskMemory | null, ctx: AskContext): AskReply {
  if (message.trim() === '') return { text: ASK_HELP_TEXT };
  const s = situation(message, last, ctx);
  const { norm, ops, g } = s;
  const noOps = ops.length === 0;

  if (has(norm, words.OPPOSITE) && last && last.ops.length > 0) return flip(s, last);
  if (has(norm, words.NOTHING_CHANGED) && ops.every((op) => op.t === 'move' && op.a === 'color')) {
    return pushHarder(s);
  }
  if (words.undoWords(norm) && noOps) {
    return last
      ? { text: 'Okay, I put it back to how it was before that change.', action: 'undo', game: g, scene: s.scene }
      : { text: "There's nothing to undo yet. Tell me what you'd like to change." };
  }
  if (has(norm, words.RESET) && !ops.some((op) => op.t === 'set')) {
    return lookReply(s, { ...LOOK_DEFAULTS }, [], `Back to normal Windows colors${s.forSuffix}.`,
      { chips: ['Best settings', 'More color', 'Undo'] });
  }
  const known = knowledgeAnswer(norm, g, s.from);
  if (known !== null) return { text: known, game: g };
  if (words.APPLY.test(norm)) {
    return last
      ? { text: '', action: 'apply', game: g, look: last.look, from: s.from, scene: s.scene }
      : { text: "Tell me how you want it to look first, and I'll set it." };
  }
  if (has(norm, words.SAVE) && noOps) {
    return last
      ? { text: '', action: 'save', game: g }
      : { text: "There's nothing to save yet. Tell me how you want it to look first." };
  }
  if (noOps && s.sameGame && !s.map && last) {
    const reply = followUp(s, last);
    if (reply) return reply;
  }
  if (noOps && s.named === null) {
    if (has(norm, words.PRAISE) && !has(norm, words.PRAISE_BLOCKERS)) {
      return last
        ? {
          text: 'Glad you like it. Want to keep it? Say "save it", or tell me what else to change.',
          chips: ['Save it', 'A bit more', 'Undo'],
        }
        : { text: 'Anytime. Tell me a game or how you want it to look.' };
    }
    if (words.GREETING.test(norm)) return { text: ASK_HELP_TEXT };
  }
  if (noOps && s.sameGame && !s.map && !has(norm, words.ASKS_FOR_BEST)) {
    return {
      text: has(norm, words.BAD)
        ? "What's wrong with it? Pick the closest, or tell me in your own words."
        : "I didn't get that one, so I left your colors alone. Try saying what's wrong with the picture, or pick one of these.",
      chips: ['Too dark', 'Too bright', 'Too much color', 'Looks washed out', 'Hard to see enemies'],
      game: g,
    };
  }
  return newLook(s, noOps ? [{ t: 'style', s: 'best', n: amountOf(norm) }] : ops);
}
