import './KeyCapture.css';
import { useEffect, useRef, useState } from 'react';
import { keyName } from '../lib/keys';

/** How long a key picker waits for a key before it gives up. */
export const KEY_CAPTURE_MS = 8000;

/** The virtual-key codes of the mouse buttons it takes, by the browser's button number. */
const MOUSE_KEYS: Readonly<Record<number, number>> = { 1: 4, 3: 5, 4: 6 };

export interface KeyCaptureProps {
  /** A Windows virtual-key code; 0 or missing is no key. */
  value: number | undefined;
  onChange: (code: number) => void;
  allowClear?: boolean;
  disabled?: boolean;
}

/**
 * A key picker: "Set" waits for the next key or side mouse button anywhere in the window.
 * It does not check the code against other keys; the page that holds it does.
 */
export function KeyCapture({ value, onChange, allowClear = false, disabled = false }: KeyCaptureProps) {
  const [listening, setListening] = useState(false);
  const report = useRef(onChange);
  useEffect(() => {
    report.current = onChange;
  });

  useEffect(() => {
    if (!listening) return;
    const end = (code?: number) => {
      setListening(false);
      if (code) report.current(code);
    };
    // Watched in the capture phase, ahead of every other handler, so that the key picked
    // does nothing else in the page.
    const onKey = (e: KeyboardEvent) => {
      e.preventDefault();
      e.stopPropagation();
      end(e.key === 'Escape' ? undefined : e.keyCode);
    };
    const onMouse = (e: MouseEvent) => {
      const code = MOUSE_KEYS[e.button];
      // Left and right presses act as usual, and the picker keeps waiting.
      if (code === undefined) return;
      e.preventDefault();
      e.stopPropagation();
      end(code);
    };
    const timer = setTimeout(() => end(), KEY_CAPTURE_MS);
    window.addEventListener('keydown', onKey, true);
    window.addEventListener('mousedown', onMouse, true);
    return () => {
      clearTimeout(timer);
      window.removeEventListener('keydown', onKey, true);
      window.removeEventListener('mousedown', onMouse, true);
    };
  }, [listening]);

  const code = value ?? 0;
  const cap = listening ? 'keycap listening' : code === 0 ? 'keycap unset' : 'keycap';
  return (
    <div className="keycapture">
      <span className={cap}>{listening ? 'Press a key…' : code !== 0 ? keyName(code) : 'Not set'}</span>
      <button type="button" className="btn sm" disabled={disabled} onClick={() => setListening(true)}>Set</button>
      {allowClear && code !== 0 && (
        <button type="button" className="btn sm ghost" disabled={disabled} onClick={() => onChange(0)}>Clear</button>
      )}
    </div>
  );
}
