import { useCallback, useRef, useState } from 'react';

/**
 * A state whose newest value can also be read at once through a ref, before the next render:
 * later steps of one message read what earlier steps set.
 */
export function useStateRef<T>(initial: T | (() => T)) {
  const [value, setValue] = useState(initial);
  const now = useRef(value);
  const set = useCallback((next: T) => {
    now.current = next;
    setValue(next);
  }, []);
  return [value, now, set] as const;
}
