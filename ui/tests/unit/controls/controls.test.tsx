import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, test, vi } from 'vitest';
import { BigFader } from '../../../src/controls/BigFader';
import { ConfirmDialog } from '../../../src/controls/ConfirmDialog';
import { copyText } from '../../../src/controls/copyText';
import { DialogFooter } from '../../../src/controls/DialogFooter';
import { Fader } from '../../../src/controls/Fader';
import { FlatButton } from '../../../src/controls/FlatButton';
import { Modal } from '../../../src/controls/Modal';
import { percentOf } from '../../../src/controls/percentOf';
import { Segmented } from '../../../src/controls/Segmented';
import { SettingRow } from '../../../src/controls/SettingRow';
import { ToastStack } from '../../../src/controls/ToastStack';
import { Toggle } from '../../../src/controls/Toggle';

describe('Toggle', () => {
  test('a press asks for the opposite state and changes nothing by itself', () => {
    const onChange = vi.fn();
    render(<Toggle on={false} onChange={onChange} title="Turn colors on" />);
    const sw = screen.getByRole('switch');
    fireEvent.click(sw);
    expect(onChange).toHaveBeenCalledWith(true);
    expect(sw.getAttribute('aria-checked')).toBe('false');
    expect(sw.title).toBe('Turn colors on');
  });

  test('while busy it ignores presses and pulses; clearing busy ends both', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Toggle on onChange={onChange} busy />);
    const sw = screen.getByRole('switch');
    fireEvent.click(sw);
    expect(onChange).not.toHaveBeenCalled();
    expect(sw.className).toBe('toggle on busy');
    rerender(<Toggle on onChange={onChange} />);
    expect(sw.className).toBe('toggle on');
    fireEvent.click(sw);
    expect(onChange).toHaveBeenCalledWith(false);
  });
});

describe('Modal', () => {
  test('without onClose: no close button, and Escape and the backdrop do nothing', () => {
    const { container } = render(<Modal title="Stay">body</Modal>);
    expect(screen.queryByLabelText('Close')).toBeNull();
    fireEvent.keyDown(window, { key: 'Escape' });
    fireEvent.mouseDown(container.querySelector('.overlay')!);
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  test('Escape, the close button and a press on the backdrop close it', () => {
    const onClose = vi.fn();
    const { container } = render(<Modal title="Go" onClose={onClose} />);
    fireEvent.keyDown(window, { key: 'Escape' });
    fireEvent.click(screen.getByLabelText('Close'));
    fireEvent.mouseDown(container.querySelector('.overlay')!);
    expect(onClose).toHaveBeenCalledTimes(3);
  });

  test('a press that starts inside the box does not close it, wherever it ends', () => {
    const onClose = vi.fn();
    render(<Modal title="Drag" onClose={onClose}><p>inside</p></Modal>);
    fireEvent.mouseDown(screen.getByText('inside'));
    fireEvent.mouseUp(document.querySelector('.overlay')!);
    fireEvent.click(document.querySelector('.overlay')!);
    expect(onClose).not.toHaveBeenCalled();
  });

  test('the body and footer appear only when given', () => {
    const { container } = render(<Modal title="Bare" />);
    expect(container.querySelector('.m-body')).toBeNull();
    expect(container.querySelector('.m-foot')).toBeNull();
  });

  test('after it goes, Escape reaches it no more', () => {
    const onClose = vi.fn();
    const { unmount } = render(<Modal title="Gone" onClose={onClose} />);
    unmount();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();
  });
});

test('ConfirmDialog closes before its action runs', () => {
  const order: string[] = [];
  render(
    <ConfirmDialog
      title="Remove “Valorant”?"
      body="Its look goes too."
      confirmLabel="Remove"
      danger
      onClose={() => order.push('close')}
      onConfirm={() => order.push('confirm')}
    />,
  );
  const confirm = screen.getByText('Remove');
  expect(confirm.className).toBe('btn danger');
  fireEvent.click(confirm);
  fireEvent.click(screen.getByText('Cancel'));
  expect(order).toEqual(['close', 'confirm', 'close']);
});

test('DialogFooter: the ghost button leaves; a disabled main button ignores presses', () => {
  const onCancel = vi.fn();
  const onConfirm = vi.fn();
  const { rerender } = render(
    <DialogFooter cancelLabel="Close" onCancel={onCancel} onConfirm={onConfirm} disabled>Save</DialogFooter>,
  );
  const main = screen.getByRole('button', { name: 'Save' }) as HTMLButtonElement;
  expect(main.className).toBe('btn primary');
  fireEvent.click(main);
  expect(onConfirm).not.toHaveBeenCalled();
  fireEvent.click(screen.getByRole('button', { name: 'Close' }));
  expect(onCancel).toHaveBeenCalledTimes(1);

  rerender(<DialogFooter onCancel={onCancel} onConfirm={onConfirm}>Save</DialogFooter>);
  fireEvent.click(main);
  expect(onConfirm).toHaveBeenCalledTimes(1);
  expect(screen.getByRole('button', { name: 'Cancel' }).className).toBe('btn ghost');
});

describe('Fader', () => {
  function fader(props: Partial<Parameters<typeof Fader>[0]> = {}) {
    const onChange = vi.fn();
    const onCommit = vi.fn();
    const view = render(
      <Fader label="Contrast" value={100} min={50} max={150} neutral={100} onChange={onChange} onCommit={onCommit} {...props} />,
    );
    return { onChange, onCommit, input: screen.getByLabelText('Contrast') as HTMLInputElement, view };
  }

  test('a double click on a neutral fader still resets once', () => {
    const { onChange, onCommit, input } = fader();
    fireEvent.doubleClick(input);
    expect(onChange.mock.calls).toEqual([[100]]);
    expect(onCommit.mock.calls).toEqual([[100]]);
  });

  test('a click on the read-out resets to neutral', () => {
    const { onChange, onCommit } = fader({ value: 130, format: (v) => `${v}%` });
    const readout = screen.getByTitle('Click to reset');
    expect(readout.textContent).toBe('130%');
    fireEvent.click(readout);
    expect(onChange.mock.calls).toEqual([[100]]);
    expect(onCommit.mock.calls).toEqual([[100]]);
  });

  test('moving reports every change; a key release commits the current value', () => {
    const { onChange, onCommit, input } = fader({ value: 120 });
    fireEvent.change(input, { target: { value: '121' } });
    expect(onChange).toHaveBeenLastCalledWith(121);
    fireEvent.keyUp(input, { key: 'Tab' });
    fireEvent.pointerUp(input);
    expect(onCommit.mock.calls.length).toBe(2);
  });

  test('the reset read-out is a button, so the keyboard reaches it', () => {
    const { onChange } = fader({ value: 130 });
    const readout = screen.getByRole('button', { name: '130' });
    readout.focus();
    expect(document.activeElement).toBe(readout);
    fireEvent.click(readout);
    expect(onChange.mock.calls).toEqual([[100]]);
  });

  test('disabled: no reset, greyed out', () => {
    const { onChange, input, view } = fader({ disabled: true });
    fireEvent.doubleClick(input);
    fireEvent.click(screen.getByTitle('Click to reset'));
    expect(onChange).not.toHaveBeenCalled();
    expect(view.container.querySelector('.fader.off')).toBeTruthy();
    expect(input.disabled).toBe(true);
    expect((screen.getByTitle('Click to reset') as HTMLButtonElement).disabled).toBe(true);
  });

  test.each([
    ['at neutral: no fill', 100, '50%', '50%'],
    ['below neutral: from the value up to neutral', 75, '25%', '50%'],
    ['above neutral: from neutral up to the value', 150, '50%', '100%'],
  ])('%s', (_, value, from, to) => {
    const { input } = fader({ value });
    expect(input.style.getPropertyValue('--from')).toBe(from);
    expect(input.style.getPropertyValue('--to')).toBe(to);
  });
});

test('BigFader fills from the left end and places its ticks by value', () => {
  const { container } = render(
    <BigFader
      value={150}
      min={0}
      max={300}
      onChange={() => {}}
      label="Saturation"
      ticks={[{ at: 0, label: '0' }, { at: 100, label: '100', mark: true }, { at: 300, label: '300' }]}
    />,
  );
  const input = screen.getByLabelText('Saturation') as HTMLInputElement;
  expect(input.style.getPropertyValue('--to')).toBe('50%');
  const ticks = [...container.querySelectorAll('.ticks span')] as HTMLElement[];
  expect(ticks.map((t) => [t.className, t.style.left])).toEqual([
    ['first', '0%'],
    ['mark', `${(100 / 300) * 100}%`],
    ['last', '100%'],
  ]);
});

test('percentOf is not rounded', () => {
  expect(percentOf(1, 0, 3)).toBe(`${(1 / 3) * 100}%`);
  expect(percentOf(150, 50, 150)).toBe("100%");
});

describe('Segmented', () => {
  const options = [{ v: 1, label: 'One' }, { v: 2, label: 'Two' }];

  test('marks the option identical to the value, and reports any press', () => {
    const onChange = vi.fn();
    render(<Segmented value={2} options={options} onChange={onChange} />);
    expect(screen.getByText('Two').className).toBe('on');
    fireEvent.click(screen.getByText('Two'));
    fireEvent.click(screen.getByText('One'));
    expect(onChange.mock.calls).toEqual([[2], [1]]);
  });

  test('a value of another type matches nothing', () => {
    render(<Segmented value={'2' as unknown as number} options={options} onChange={() => {}} />);
    expect(document.querySelectorAll('button.on')).toHaveLength(0);
  });
});

test('SettingRow draws its control block only when given controls', () => {
  const { container, rerender } = render(<SettingRow title="Start with Windows" desc="In the tray." />);
  expect(container.querySelector('.srow-ctl')).toBeNull();
  rerender(<SettingRow title="Start with Windows" stack><button>x</button></SettingRow>);
  expect(container.querySelector('.srow.stack .srow-ctl')).toBeTruthy();
});

test('ToastStack shows texts as text and keeps the kind as a class', () => {
  const markup = '<img src=x onerror="alert(1)">';
  const { container } = render(
    <ToastStack toasts={[{ id: 1, kind: 'bad', text: markup }, { id: 2, kind: 'good', text: 'Saved.' }]} />,
  );
  expect(container.querySelector('img')).toBeNull();
  expect(screen.getByText(markup)).toBeTruthy();
  expect([...container.querySelectorAll('.toast')].map((t) => t.className)).toEqual(['toast bad', 'toast good']);
});

describe('copyText', () => {
  test.each([
    ['a write that works', () => Promise.resolve(), true],
    ['a refused write', () => Promise.reject(new Error('denied')), false],
    ['no clipboard at all', undefined, false],
  ])('%s', async (_, writeText, want) => {
    vi.stubGlobal('navigator', writeText ? { clipboard: { writeText } } : {});
    try {
      expect(await copyText('BRIVEL-LOOK-abc')).toBe(want);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

test('FlatButton is one button in two sizes: an icon alone named by its tooltip, or an icon and a label', () => {
  const onClick = vi.fn();
  render(
    <>
      <FlatButton icon="x" title="Delete" onClick={onClick} />
      <FlatButton icon="x" label="Share" onClick={onClick} disabled />
    </>,
  );
  const icon = screen.getByRole('button', { name: 'Delete' });
  const text = screen.getByRole('button', { name: 'Share' });
  expect([icon.className, text.className]).toEqual(['iconbtn', 'textbtn']);
  fireEvent.click(icon);
  fireEvent.click(text);
  expect(onClick).toHaveBeenCalledTimes(1);
});
