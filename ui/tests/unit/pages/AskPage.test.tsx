// The Ask page's conversation in the frame, on the sample backend: what each answer says, what
// it puts on the screen and where, and what its card says after an undo.
import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { KIND_REASONS } from '../../../src/assistant/data/answerTexts';
import type { SampleBackend } from '../../../src/sample/mock';
import type { Config } from '../../../src/types/config';
import type { StateSnapshot } from '../../../src/types/ipc';
import { bridge } from '../bridgeStub';
import { ask, openOnSample, wait } from './framePage';

vi.setConfig({ testTimeout: 20_000 });

vi.mock('../../../src/shell/bridge', async () => ({
  ...(await import('../bridgeStub')).bridgeModule(),
  windowControl: async () => {},
  startWindowDrag: async () => {},
}));

let sample: SampleBackend;
beforeAll(async () => {
  // The page and the assistant are chunks of their own; loaded here, they come at once.
  await Promise.all([import('../../../src/assistant'), import('../../../src/pages/ask/AskPage')]);
});
beforeEach(async () => {
  bridge.reset();
  sample = await openOnSample('ask');
  // No program is running, so no game stands in front and looks go everywhere.
  bridge.answers.set('running_apps', () => []);
});
afterEach(() => {
  vi.useRealTimers();
});

const answers = () => [...document.querySelectorAll('.ask-msg.brivel')];
const textOf = (message: Element | undefined) => message?.querySelector('.ask-text')?.textContent ?? null;
const statusOf = (message: Element | undefined) => message?.querySelector('.ask-status')?.textContent ?? null;
const chips = () => [...(answers().at(-1)?.querySelectorAll('.ask-chips .chip-btn') ?? [])].map((c) => c.textContent);
const config = async () => (await ask<StateSnapshot>(sample, 'state_get')).config as Config;

async function say(text: string): Promise<void> {
  const input = screen.getByLabelText('Your message');
  fireEvent.change(input, { target: { value: text } });
  await act(async () => {
    fireEvent.submit(input.closest('form')!);
  });
  await wait(100);
}

const EVERYWHERE = 'On your screen now.';
const UNCLEAR = "I didn't get that one, so I left your colors alone. Try saying what's wrong with the picture, or pick one of these.";

describe('a conversation, message by message', () => {
  test.each<{ messages: string[]; text: string; status: string | null; chips?: string[] }>([
    { messages: ['hmm'], text: UNCLEAR, status: null,
      chips: ['Too dark', 'Too bright', 'Too much color', 'Looks washed out', 'Hard to see enemies'] },
    { messages: ['hmm', 'brighter'], text: 'Made it brighter.', status: EVERYWHERE },
    { messages: ['brighter', 'perfect'], status: null, chips: ['Save it', 'A bit more', 'Undo'],
      text: 'Glad you like it. Want to keep it? Say "save it", or tell me what else to change.' },
    { messages: ['awesome'], text: 'Anytime. Tell me a game or how you want it to look.', status: null },
    { messages: ['red 200'], text: 'Done.', status: EVERYWHERE },
    { messages: ['lil brighter'], text: 'Made it a bit brighter.', status: EVERYWHERE },
    { messages: ['brighter', 'perfect but a bit more'], text: 'Went further: a bit brighter.', status: EVERYWHERE },
    { messages: ['what are my current settings'], text: expect.stringMatching(/^Right now: Saturation 230%/), status: null },
    { messages: ['valorant, warmer, less contrast'], text: 'Made it warmer and lower in contrast for VALORANT.',
      status: 'On now, and whenever Valorant is in front.' },
    { messages: ['best settings for a dark shooter'], text: `Here's what I'd use. ${KIND_REASONS.dark}`, status: EVERYWHERE },
    { messages: ['less color', 'Even less'], text: 'Went further: less colorful.', status: EVERYWHERE,
      chips: ['Even less', 'A bit more color'] },
  ])('$messages', async ({ messages, text, status, chips: offered }) => {
    for (const message of messages) await say(message);
    const last = answers().at(-1);
    expect({ text: textOf(last), status: statusOf(last) }).toEqual({ text, status });
    if (offered) expect(chips()).toEqual(offered);
  });
});

test('a message of a field word sets that field, everywhere', async () => {
  await say('warmth 20');
  expect((await config()).defaultLook.temperature).toBe(20);
});

test('"Even less" lowers colour again instead of easing back', async () => {
  await say('less color');
  const lowered = (await config()).defaultLook.saturation;
  act(() => {
    screen.getByRole('button', { name: 'Even less' }).click();
  });
  await wait(100);
  expect((await config()).defaultLook.saturation).toBeLessThan(lowered);
});

test('an answer that was undone no longer says it is on', async () => {
  await say('warmer');
  const warmer = answers().at(-1);
  expect(statusOf(warmer)).toBe(EVERYWHERE);
  await say('undo');
  expect(textOf(answers().at(-1))).toBe('Okay, I put it back to how it was before that change.');
  expect(statusOf(warmer)).toBeNull();
  expect(warmer?.querySelector('.ask-status.on')).toBeNull();
  expect((await config()).defaultLook.temperature).toBe(0);
});
