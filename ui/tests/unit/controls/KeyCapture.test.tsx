import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { KEY_CAPTURE_MS, KeyCapture } from '../../../src/controls/KeyCapture';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function pick(value = 36, allowClear = true) {
  const onChange = vi.fn();
  render(<KeyCapture value={value} allowClear={allowClear} onChange={onChange} />);
  fireEvent.click(screen.getByText('Set'));
  return onChange;
}
const cap = () => document.querySelector('.keycap')!;

describe('KeyCapture', () => {
  test('shows the key, "Not set" for none, and Clear only for a set key when allowed', () => {
    const { rerender } = render(<KeyCapture value={36} allowClear onChange={() => {}} />);
    expect([cap().textContent, cap().className]).toEqual(['Home', 'keycap']);
    expect(screen.queryByText('Clear')).not.toBeNull();
    rerender(<KeyCapture value={0} allowClear onChange={() => {}} />);
    expect([cap().textContent, cap().className]).toEqual(['Not set', 'keycap unset']);
    expect(screen.queryByText('Clear')).toBeNull();
    rerender(<KeyCapture value={undefined} onChange={() => {}} />);
    expect(cap().textContent).toBe('Not set');
    rerender(<KeyCapture value={36} onChange={() => {}} />);
    expect(screen.queryByText('Clear')).toBeNull();
  });

  test('Clear reports 0; disabled turns both buttons off', () => {
    const onChange = vi.fn();
    const { rerender } = render(<KeyCapture value={36} allowClear onChange={onChange} />);
    fireEvent.click(screen.getByText('Clear'));
    expect(onChange).toHaveBeenCalledWith(0);
    rerender(<KeyCapture value={36} allowClear disabled onChange={onChange} />);
    expect(screen.getAllByRole('button').map((b) => (b as HTMLButtonElement).disabled)).toEqual([true, true]);
  });

  test('a key pressed while listening is reported, and is stopped before any other handler', () => {
    const other = vi.fn();
    window.addEventListener('keydown', other);
    const onChange = pick();
    expect([cap().textContent, cap().className]).toEqual(['Press a key…', 'keycap listening']);
    const e = new KeyboardEvent('keydown', { key: 'F8', keyCode: 119, bubbles: true, cancelable: true });
    act(() => {
      document.body.dispatchEvent(e);
    });
    expect(onChange).toHaveBeenCalledWith(119);
    expect(e.defaultPrevented).toBe(true);
    expect(other).not.toHaveBeenCalled();
    expect(cap().textContent).toBe('Home');
    window.removeEventListener('keydown', other);
  });

  test.each([
    ['Escape', { key: 'Escape', keyCode: 27 }],
    ['a key whose code reads 0', { key: 'Unidentified', keyCode: 0 }],
  ])('%s ends listening without a change', (_, init) => {
    const onChange = pick();
    act(() => {
      fireEvent.keyDown(document.body, init);
    });
    expect(onChange).not.toHaveBeenCalled();
    expect(cap().textContent).toBe('Home');
  });

  test('middle, back and forward buttons give 4, 5 and 6; left and right clicks pass and it keeps listening', () => {
    const onChange = pick();
    for (const button of [0, 2]) {
      act(() => {
        fireEvent.mouseDown(document.body, { button });
      });
    }
    expect(onChange).not.toHaveBeenCalled();
    expect(cap().className).toBe('keycap listening');
    const got: number[] = [];
    onChange.mockImplementation((code: number) => got.push(code));
    for (const button of [1, 3, 4]) {
      act(() => {
        fireEvent.mouseDown(document.body, { button });
      });
      fireEvent.click(screen.getByText('Set'));
    }
    expect(got).toEqual([4, 5, 6]);
  });

  test('after 8 seconds without a key it stops listening, keeps the key, and watches nothing more', () => {
    const onChange = pick();
    act(() => {
      vi.advanceTimersByTime(KEY_CAPTURE_MS - 1);
    });
    expect(cap().className).toBe('keycap listening');
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(cap().textContent).toBe('Home');
    fireEvent.keyDown(document.body, { key: 'a', keyCode: 65 });
    fireEvent.mouseDown(document.body, { button: 1 });
    expect(onChange).not.toHaveBeenCalled();
    expect(KEY_CAPTURE_MS).toBe(8000);
  });
});
