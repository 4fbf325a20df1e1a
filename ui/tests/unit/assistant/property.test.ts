import { describe, expect, test } from 'vitest';
import { A_LOT_WORDS, LITTLE_WORDS } from '../../../src/assistant/amount';
import * as answerWords from '../../../src/assistant/answerWords';
import { GAME_CATALOG, GAME_MAPS } from '../../../src/assistant/catalog';
import { REFUSAL_WORDS } from '../../../src/assistant/clauseWords';
import { correctWord } from '../../../src/assistant/correction';
import { AXES } from '../../../src/assistant/data/axisWords';
import { ORDINARY_WORDS } from '../../../src/assistant/data/ordinaryWords';
import { AMBIGUOUS_NAMES } from '../../../src/assistant/data/recognitionWords';
import {
  COLOR_SYNONYMS, DESCRIPTION_START, FIELD_WORDS, LESS_WORDS, MORE_WORDS, REQUEST_WORDS, TOO_ADJECTIVES,
} from '../../../src/assistant/data/requestWords';
import { STYLE_PATTERNS } from '../../../src/assistant/data/styleWords';
import { EXTREMES, SETTING_VERBS } from '../../../src/assistant/explicitSettings';
import { CURRENT_LOOK_WORDS } from '../../../src/assistant/knowledge';
import { normalizeName } from '../../../src/assistant/names';
import { ALOT_SPELLINGS, BIT_SPELLINGS } from '../../../src/assistant/normalizeMessage';
import { FILLERS } from '../../../src/assistant/ownWords';
import { CORRECTION_WORDS } from '../../../src/assistant/data/correctionWords';
import { findMap } from '../../../src/assistant/maps';
import { parseRequest } from '../../../src/assistant/parseRequest';
import { recognizeGame } from '../../../src/assistant/recognizeGame';
import { stripGameNames } from '../../../src/assistant/stripGameNames';
import {
  KINDS, MOVE_AXES, SCENES, SET_FIELDS, STYLES, TRAIT_IDS, type GameProfile, type LookOp,
} from '../../../src/assistant/types';
import { generatedMessages, randomMessage, randomSource } from './messages';

const LOCAL = [
  { name: 'ELDEN RING', exe: 'eldenring.exe' },
  { name: 'C++ Quest (Deluxe)*', exe: 'cpp.exe' },
  { name: 'Hollow Tree Valley 2', exe: '' },
];

/** Why an op is not one of the defined operations, or null when it is. */
function fault(op: LookOp): string | null {
  const n = (x: unknown) => x === 1 || x === 2 || x === 3;
  switch (op.t) {
    case 'set':
      return SET_FIELDS.includes(op.f) && Number.isFinite(op.v) && typeof op.by === 'boolean'
        && Object.keys(op).length === 4 ? null : 'bad set';
    case 'move':
      return MOVE_AXES.includes(op.a) && (op.d === 1 || op.d === -1) && n(op.n)
        && (op.complaint === undefined || typeof op.complaint === 'boolean') ? null : 'bad move';
    case 'style':
      return STYLES.includes(op.s) && n(op.n) && Object.keys(op).length === 3 ? null : 'bad style';
    default:
      return 'unknown kind';
  }
}

const key = (op: LookOp) => (op.t === 'move' ? op.a : op.t === 'style' ? `s:${op.s}` : `f:${op.f}`);

function checkOps(message: string, ops: LookOp[]): void {
  const faults = ops.map(fault).filter(Boolean);
  expect(faults, message).toEqual([]);
  expect(new Set(ops.map(key)).size, message).toBe(ops.length);
  const firstOther = ops.findIndex((op) => op.t !== 'set');
  if (firstOther >= 0) expect(ops.slice(firstOther).some((op) => op.t === 'set'), message).toBe(false);
}

function checkGame(message: string, game: GameProfile | null): void {
  if (game === null) return;
  expect(KINDS, message).toContain(game.kind);
  expect(SCENES, message).toContain(game.scene);
  expect(game.id, message).toMatch(/^[a-z0-9]*$/);
  for (const trait of game.traits ?? []) expect(TRAIT_IDS, message).toContain(trait);
}

describe('over messages made only of the assistant\'s own words', () => {
  // Every word that a table of the assistant gives a meaning, and the ordinary words, without
  // those that name a game or a map; numbers and punctuation between them.
  const gameNames = new Set([...AMBIGUOUS_NAMES, ...GAME_CATALOG.flatMap((g) => g.aliases),
    ...GAME_MAPS.flatMap((m) => m.aliases)].map(normalizeName));
  const plain = (entry: string) => entry.replace(/…$/, '').replace(/\(s\)$/, 's');
  const words = [
    ...ORDINARY_WORDS, ...CORRECTION_WORDS, ...TOO_ADJECTIVES, ...LESS_WORDS, ...MORE_WORDS, ...REQUEST_WORDS,
    ...DESCRIPTION_START.fillers, ...DESCRIPTION_START.openers, ...FIELD_WORDS.flatMap(([, w]) => w),
    ...COLOR_SYNONYMS.flatMap(([base, w]) => [base, ...w]), ...STYLE_PATTERNS.flatMap(([, w]) => w),
    ...AXES.flatMap((a) => [...a.up, ...a.down, ...a.nouns]), ...LITTLE_WORDS, ...A_LOT_WORDS,
    ...SETTING_VERBS, ...EXTREMES, ...REFUSAL_WORDS.refusing, ...REFUSAL_WORDS.refused,
    ...ALOT_SPELLINGS, ...BIT_SPELLINGS, ...Object.values(CURRENT_LOOK_WORDS).flat(), ...FILLERS,
    ...answerWords.GREETING_WORDS, ...answerWords.PRAISE_WORDS, ...answerWords.PRAISE_BLOCKER_WORDS,
    ...answerWords.SAVE_WORDS, ...answerWords.LESS_WORDS, ...answerWords.MORE_WORDS,
  ].map(plain).filter((word) => !gameNames.has(normalizeName(word)));
  const numbers = ['2', '3', '7', '20', '150', '1.2', '30%', '-20', '+15'];
  const marks = [' ', ' ', ' ', ', ', '! ', '? ', '. ', ' - ', ' but '];

  test('never make up a game', () => {
    const random = randomSource(11);
    const pick = <T,>(list: readonly T[]) => list[Math.floor(random() * list.length)]!;
    const madeUp: string[] = [];
    for (let i = 0; i < 3000; i++) {
      let message = '';
      for (let n = 1 + Math.floor(random() * 7); n > 0; n--) {
        let word = random() < 0.15 ? pick(numbers) : pick(words);
        if (random() < 0.2) word = word.toUpperCase();
        else if (random() < 0.2) word = word[0]!.toUpperCase() + word.slice(1);
        message += word + pick(marks);
      }
      const game = recognizeGame(message, []);
      if (game?.guessed) madeUp.push(`${message} → ${game.name}`);
    }
    expect(madeUp).toEqual([]);
  });
});

// Thousands of messages take a few seconds on a busy machine, more than a unit test's default.
describe('over generated messages', { timeout: 60_000 }, () => {
  const messages = [
    '', ' ', '\n\n', '!!!', '????', '%%%', '...', '----',
    ...generatedMessages(2500),
  ];

  test('understanding never throws and gives only defined operations, one per key', () => {
    for (const message of messages) checkOps(message, parseRequest(message));
  });

  test('recognition never throws and gives well-formed records', () => {
    for (const message of messages) {
      const game = recognizeGame(message, LOCAL);
      checkGame(message, game);
      expect(typeof stripGameNames(message, game, LOCAL)).toBe('string');
      expect(() => findMap(message, game)).not.toThrow();
    }
  });

  test('very long messages are read as well', () => {
    const random = randomSource(7);
    for (let i = 0; i < 5; i++) {
      const message = randomMessage(random, 2000);
      checkOps(message.slice(0, 40), parseRequest(message));
      checkGame(message.slice(0, 40), recognizeGame(message, LOCAL));
    }
  });

  test('typo correction only ever gives back the word or a correction word', () => {
    const corrections = new Set(CORRECTION_WORDS);
    for (const message of messages) {
      for (const word of message.toLowerCase().split(/[^a-z]+/).filter((w) => w.length >= 4)) {
        const corrected = correctWord(word);
        if (corrected !== word) expect(corrections.has(corrected), word).toBe(true);
      }
    }
  });
});
