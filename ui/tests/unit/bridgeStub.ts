// A scripted bridge for component tests: each command answers from a table (a value, or
// a function of the arguments), every call is recorded, and events can be sent.
import { vi } from 'vitest';
import { CoreError } from '../../src/lib/errors';

type Handler = (payload: unknown) => void;
export type Answer = (args: Record<string, unknown>) => unknown;

export const bridge = {
  calls: [] as { command: string; args: Record<string, unknown> }[],
  answers: new Map<string, Answer>(),
  handlers: new Map<string, Handler>(),
  /** Answers every command the table has no answer for. */
  fallback: null as ((command: string, args: Record<string, unknown>) => unknown) | null,
  reset() {
    this.fallback = null;
    this.calls.length = 0;
    this.answers.clear();
    this.handlers.clear();
  },
  sent(command: string) {
    return this.calls.filter((c) => c.command === command).map((c) => c.args);
  },
};

/** What the mocked module exports; install with vi.mock(path, () => bridgeModule()). */
export function bridgeModule() {
  return {
    invokeCommand: vi.fn(async (command: string, args: Record<string, unknown> = {}) => {
      bridge.calls.push({ command, args });
      const answer = bridge.answers.get(command);
      if (answer) return answer(args);
      return bridge.fallback ? bridge.fallback(command, args) : null;
    }),
    listenEvent: async (name: string, handler: Handler) => {
      bridge.handlers.set(name, handler);
      return () => {};
    },
  };
}

export const refuse = (sentence: string): Answer => () => {
  throw new CoreError(sentence);
};
