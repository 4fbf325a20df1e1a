// Over many generated conversations the assistant never throws, always answers, and every look
// it hands on is a whole look within the ranges the core stores.
import { expect, test } from 'vitest';
import type { AskReply } from '../../../src/assistant/answerTypes';
import { LOOK_FIELDS, LOOK_RANGES } from '../../../src/data/lookDefaults';
import type { Look } from '../../../src/types/config';
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import { context, converse } from './conversation';
import { LOCAL_GAMES, generatedConversations } from './conversations';

/** Why a look is not one the core would store unchanged, or null. */
function lookFault(look: Look): string | null {
  for (const field of LOOK_FIELDS) {
    const v = look[field];
    if (field === 'vibrance' && v === null) continue;
    const { min, max } = LOOK_RANGES[field];
    if (typeof v !== 'number' || !Number.isInteger(v) || v < min || v > max) return `${field} is ${v}`;
  }
  return Object.keys(look).length === LOOK_FIELDS.length ? null : 'extra fields';
}

function replyFault(reply: AskReply): string | null {
  if (typeof reply.text !== 'string') return 'no text';
  if (reply.text === '' && reply.action !== 'apply' && reply.action !== 'save') return 'empty text';
  for (const look of [reply.look, reply.from]) {
    const fault = look && lookFault(look);
    if (fault) return fault;
  }
  if (reply.look && !reply.from) return 'a look without its start';
  return null;
}

test('generated conversations always get an answer with looks in range', () => {
  const contexts = [
    context(),
    context(LOCAL_GAMES),
    // Every field at an end of its range, with a game that must not lift the night in front.
    context(LOCAL_GAMES, {
      saturation: 300, vibrance: 200, brightness: 50, contrast: 150, gamma: 250, temperature: 100,
      highlights: -100, shadows: 100, blacks: -100, whites: 100, shadowTint: -100, highlightTint: 100,
      red: 150, green: 50, blue: 150,
    }, GAME_CATALOG.find((g) => g.id === 'grimholt')!),
  ];
  const faults: string[] = [];
  generatedConversations(500).forEach((messages, i) => {
    const replies = converse(messages, contexts[i % contexts.length]);
    replies.forEach((reply, turn) => {
      const fault = replyFault(reply);
      if (fault) faults.push(`${JSON.stringify(messages.slice(0, turn + 1))}: ${fault}`);
    });
  });
  expect(faults.slice(0, 10)).toEqual([]);
}, 60_000);
