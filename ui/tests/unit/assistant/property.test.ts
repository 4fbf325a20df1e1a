import { describe, expect, test } from 'vitest';
import { correctWord } from '../../../src/assistant/correction';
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
