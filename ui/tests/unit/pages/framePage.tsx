// One page of the window in the frame, on a fresh sample backend behind the recording
// bridge (install it with vi.mock of the bridge module, as each test file does).
import { act, render } from '@testing-library/react';
import { vi } from 'vitest';
import type { PageId } from '../../../src/data/navPages';
import { AppFrame } from '../../../src/frame/AppFrame';
import { AppStateProvider, useNavigation } from '../../../src/frame/AppState';
import { createSampleBackend, type SampleBackend } from '../../../src/sample/mock';
import { bridge } from '../bridgeStub';

// jsdom has no scrolling; the frame scrolls its content area to the top on every page.
Element.prototype.scrollTo ??= () => {};

export const wait = (ms: number) => act(async () => {
  await vi.advanceTimersByTimeAsync(ms);
});

/** Sends an event to the page's subscribers, as the core would. */
export const emit = (name: string, payload: unknown) => act(() => bridge.handlers.get(name)?.(payload));

/** A command straight to the sample backend, past its (zero) answer delay under the fake clock. */
export async function ask<T>(sample: SampleBackend, command: string, args?: object): Promise<T> {
  const answer = sample.call(command, args);
  await wait(0);
  return (await answer) as T;
}

/**
 * Fake timers, a fresh sample backend answering whatever the test does not, and the frame
 * opened on `page` with the start's calls forgotten. Returns the sample backend.
 */
export async function openOnSample(page: PageId): Promise<SampleBackend> {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'performance', 'Date'] });
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
  const sample = createSampleBackend('', 0);
  bridge.fallback = (command, args) => sample.call(command, args);
  let go: ((p: PageId) => void) | undefined;
  function Nav() {
    go = useNavigation().go;
    return null;
  }
  render(<AppStateProvider><Nav /><AppFrame /></AppStateProvider>);
  await wait(100);
  act(() => go!(page));
  await wait(100);
  bridge.calls.length = 0;
  return sample;
}
