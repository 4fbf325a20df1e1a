// A conversation with the assistant as the Ask page holds it: each answer that carries a look
// becomes the memory, an undo goes back to the memory before the last such answer.
import { composeAnswer } from '../../../src/assistant/composeAnswer';
import type { AskContext, AskMemory, AskReply } from '../../../src/assistant/answerTypes';
import type { GameProfile, LocalGame } from '../../../src/assistant/types';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import type { Look } from '../../../src/types/config';

export function context(local: readonly LocalGame[] = [], everywhere: Look = LOOK_DEFAULTS,
  playing: GameProfile | null = null): AskContext {
  return { local, current: () => ({ ...everywhere }), playing };
}

export function converse(messages: readonly string[], ctx: AskContext = context(),
  answer: typeof composeAnswer = composeAnswer): AskReply[] {
  let memory: AskMemory | null = null;
  const earlier: (AskMemory | null)[] = [];
  return messages.map((message) => {
    const reply = answer(message, memory, ctx);
    if (reply.action === 'undo') {
      memory = earlier.pop() ?? memory;
    } else if (reply.look && reply.action !== 'apply') {
      earlier.push(memory);
      memory = { look: reply.look, game: reply.game ?? null, ops: reply.ops ?? [], before: reply.from ?? null };
    }
    return reply;
  });
}

/** A look's fields that differ from neutral. */
export function changed(look: Look | undefined): Partial<Look> | undefined {
  if (!look) return undefined;
  return Object.fromEntries(Object.entries(look).filter(([k, v]) => v !== LOOK_DEFAULTS[k as keyof Look]));
}
