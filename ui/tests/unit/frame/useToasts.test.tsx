import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { TOAST_MS, useToasts } from '../../../src/frame/useToasts';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

const texts = (r: { current: ReturnType<typeof useToasts> }) => r.current.toasts.map((t) => t.text);

test('a fifth notice within the showing time drops the oldest', () => {
  const { result } = renderHook(() => useToasts());
  act(() => {
    for (const text of ['one', 'two', 'three', 'four']) result.current.toast('info', text);
  });
  expect(texts(result)).toEqual(['one', 'two', 'three', 'four']);
  act(() => {
    vi.advanceTimersByTime(TOAST_MS - 1);
    result.current.toast('bad', 'five');
  });
  expect(texts(result)).toEqual(['two', 'three', 'four', 'five']);
  expect(result.current.toasts.map((t) => t.id)).toEqual([2, 3, 4, 5]);
});

test('each notice leaves 4200 ms after it came, whatever the others do', () => {
  const { result } = renderHook(() => useToasts());
  act(() => result.current.toast('good', 'first'));
  act(() => vi.advanceTimersByTime(1000));
  act(() => result.current.toast('info', 'second'));
  act(() => vi.advanceTimersByTime(3199));
  expect(texts(result)).toEqual(['first', 'second']);
  act(() => vi.advanceTimersByTime(1));
  expect(texts(result)).toEqual(['second']);
  act(() => vi.advanceTimersByTime(999));
  expect(texts(result)).toEqual(['second']);
  act(() => vi.advanceTimersByTime(1));
  expect(texts(result)).toEqual([]);
  expect(TOAST_MS).toBe(4200);
});

test('a dropped notice does not take a later one with it when its time runs out', () => {
  const { result } = renderHook(() => useToasts());
  act(() => {
    for (let i = 1; i <= 6; i++) result.current.toast('info', `n${i}`);
  });
  expect(texts(result)).toEqual(['n3', 'n4', 'n5', 'n6']);
  act(() => vi.advanceTimersByTime(TOAST_MS));
  expect(texts(result)).toEqual([]);
});
