import { useCallback, useEffect, useRef, useState } from 'react';
import type { Toast, ToastKind } from '../types/toast';

export const TOAST_MS = 4200;
export const MAX_TOASTS = 4;

/**
 * The passing notices: at most four on screen, the oldest giving way to a new one, and
 * each leaving TOAST_MS after it came, independently of the others.
 */
export function useToasts() {
  const [toasts, setToasts] = useState<Toast[]>([]);
  const counter = useRef(0);
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());

  useEffect(() => {
    const pending = timers.current;
    return () => {
      for (const t of pending) clearTimeout(t);
      pending.clear();
    };
  }, []);

  const toast = useCallback((kind: ToastKind, text: string) => {
    counter.current += 1;
    const id = counter.current;
    setToasts((list) => [...list.slice(-(MAX_TOASTS - 1)), { id, kind, text }]);
    const timer = setTimeout(() => {
      timers.current.delete(timer);
      setToasts((list) => list.filter((t) => t.id !== id));
    }, TOAST_MS);
    timers.current.add(timer);
  }, []);

  return { toasts, toast };
}
