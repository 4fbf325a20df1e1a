// The look-code pieces and the look card, against a scripted bridge.
import { act, fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import { AppStateProvider, useToastList } from '../../../src/frame/AppState';
import { withLookDefaults } from '../../../src/lib/look';
import { LibraryCard } from '../../../src/looks/LibraryCard';
import { LookCodeImport } from '../../../src/looks/LookCodeImport';
import { ShareLookDialog } from '../../../src/looks/ShareLookDialog';
import { sampleConfig } from '../../../src/sample/sampleState';
import { bridge, refuse } from '../bridgeStub';

vi.mock('../../../src/shell/bridge', async () => (await import('../bridgeStub')).bridgeModule());
vi.mock('../../../src/controls/copyText', () => ({ copyText: vi.fn(async () => true) }));

function Toasts() {
  return <ul>{useToastList().map((t) => <li key={t.id}>{`${t.kind}: ${t.text}`}</li>)}</ul>;
}
const toasts = () => screen.queryAllByRole('listitem').map((li) => li.textContent);

beforeEach(() => {
  bridge.reset();
  bridge.answers.set('state_get', () => ({ config: sampleConfig(), active: null, engine: null }));
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
});

const settle = () => act(async () => {
  await new Promise((ok) => setTimeout(ok, 0));
});

describe('ShareLookDialog', () => {
  test('asks for a code per keystroke and shows only the answer to the newest request', async () => {
    const pending: ((code: string) => void)[] = [];
    bridge.answers.set('share_encode', () => new Promise((ok) => pending.push(ok)));
    render(<AppStateProvider><ShareLookDialog name="My look" look={LOOK_DEFAULTS} onClose={() => {}} /></AppStateProvider>);
    await settle();
    fireEvent.change(screen.getByLabelText('Name'), { target: { value: 'My look 2' } });
    await settle();
    expect(bridge.sent('share_encode').map((a) => a.name)).toEqual(['My look', 'My look 2']);

    await act(async () => pending[1]('BRIVEL-LOOK-new'));
    await act(async () => pending[0]('BRIVEL-LOOK-old'));
    expect((screen.getByLabelText('Look code') as HTMLTextAreaElement).value).toBe('BRIVEL-LOOK-new');
  });

  test('"Copy code" before any code has come copies "" and still says it was copied', async () => {
    const { copyText } = await import('../../../src/controls/copyText');
    bridge.answers.set('share_encode', () => new Promise(() => {}));
    render(<AppStateProvider><ShareLookDialog name="x" look={LOOK_DEFAULTS} onClose={() => {}} /><Toasts /></AppStateProvider>);
    await settle();
    fireEvent.click(screen.getByRole('button', { name: 'Copy code' }));
    await settle();
    expect(copyText).toHaveBeenCalledWith('');
    expect(toasts()).toEqual(['good: Look code copied.']);
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  test('the name field takes at most 40 characters; a failed encode shows nothing', async () => {
    bridge.answers.set('share_encode', refuse('invalid args'));
    render(<AppStateProvider><ShareLookDialog name="x" look={LOOK_DEFAULTS} onClose={() => {}} /><Toasts /></AppStateProvider>);
    await settle();
    expect((screen.getByLabelText('Name') as HTMLInputElement).maxLength).toBe(40);
    expect((screen.getByLabelText('Look code') as HTMLTextAreaElement).value).toBe('');
    expect(toasts()).toEqual([]);
  });
});

describe('LookCodeImport', () => {
  function mount() {
    const onLook = vi.fn();
    render(<LookCodeImport onLook={onLook} />);
    return { onLook, field: screen.getByLabelText('Look code') as HTMLInputElement, button: screen.getByRole('button', { name: 'Import' }) as HTMLButtonElement };
  }

  test('Enter in an empty field still asks the core, and shows its sentence; the button stays disabled', async () => {
    bridge.answers.set('share_decode', refuse("That isn't a look code. Look codes start with BRIVEL-LOOK-."));
    const { field, button, onLook } = mount();
    expect(button.disabled).toBe(true);
    fireEvent.keyDown(field, { key: 'Enter' });
    await settle();
    expect(bridge.sent('share_decode')).toEqual([{ code: '' }]);
    expect(screen.getByText("That isn't a look code. Look codes start with BRIVEL-LOOK-.").className).toContain('tiny');
    expect(onLook).not.toHaveBeenCalled();
  });

  test('a code is sent exactly as typed; an empty name becomes "Imported look"; the field and the error clear', async () => {
    bridge.answers.set('share_decode', refuse('That look code is damaged. Copy the whole code and try again.'));
    const { field, button, onLook } = mount();
    fireEvent.change(field, { target: { value: 'BRIVEL-LOOK-bad' } });
    fireEvent.click(button);
    await settle();
    expect(field.value).toBe('BRIVEL-LOOK-bad');
    expect(screen.getByText(/damaged/)).toBeTruthy();

    const look = { ...LOOK_DEFAULTS, saturation: 150 };
    bridge.answers.set('share_decode', () => ({ name: '', look }));
    fireEvent.change(field, { target: { value: ' brivel-look- AbC ' } });
    fireEvent.click(button);
    await settle();
    expect(bridge.sent('share_decode').at(-1)).toEqual({ code: ' brivel-look- AbC ' });
    expect(onLook).toHaveBeenCalledWith('Imported look', look);
    expect(field.value).toBe('');
    expect(screen.queryByText(/damaged/)).toBeNull();
  });

  test('a decoded look with fields missing or not numbers arrives complete', async () => {
    bridge.answers.set('share_decode', () => ({ name: 'Hand made', look: { saturation: 120, gamma: null } }));
    const { field, onLook } = mount();
    fireEvent.change(field, { target: { value: 'BRIVEL-LOOK-x' } });
    fireEvent.keyDown(field, { key: 'Enter' });
    await settle();
    expect(onLook).toHaveBeenCalledWith('Hand made', { ...LOOK_DEFAULTS, saturation: 120 });
  });
});

describe('LibraryCard', () => {
  const entry = (saturation: number, name = 'Dune') => ({
    name, source: 'Grimholt', scene: 'desert' as const, blurb: 'Desert biome.', look: withLookDefaults({ saturation, temperature: -14 }),
  });

  test('the saturation bar uncovers a 0..300 gradient up to the value; 0 draws an empty bar', () => {
    const { container, rerender } = render(<LibraryCard it={entry(150)} on={false} onApply={() => {}} onShare={() => {}} />);
    const fill = () => container.querySelector('.satbar > div') as HTMLElement;
    expect([fill().style.width, fill().style.backgroundSize]).toEqual(['50%', '200% 100%']);
    rerender(<LibraryCard it={entry(0)} on={false} onApply={() => {}} onShare={() => {}} />);
    expect([fill().style.width, fill().style.backgroundSize]).toEqual(['0%', '30000% 100%']);
  });

  test('"In use" is disabled while on; "Apply", "Share" and "Delete" report; names are text only', () => {
    const onApply = vi.fn();
    const onShare = vi.fn();
    const onDelete = vi.fn();
    const name = '<img src=x onerror=alert(1)>';
    const { container, rerender } = render(<LibraryCard it={entry(150, name)} on onApply={onApply} onShare={onShare} />);
    expect((screen.getByRole('button', { name: 'In use' }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.queryByRole('button', { name: 'Delete' })).toBeNull();
    expect(container.querySelector('img')).toBeNull();
    expect(screen.getByText(name)).toBeTruthy();
    expect(container.querySelector('.lib-card.on')).toBeTruthy();
    expect(screen.getByText('Temp \u221214')).toBeTruthy();

    rerender(<LibraryCard it={entry(150)} on={false} onApply={onApply} onShare={onShare} onDelete={onDelete} />);
    for (const b of ['Apply', 'Share', 'Delete']) fireEvent.click(screen.getByRole('button', { name: b }));
    expect([onApply, onShare, onDelete].map((f) => f.mock.calls.length)).toEqual([1, 1, 1]);
  });
});
