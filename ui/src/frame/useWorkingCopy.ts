import { useRef, useState } from 'react';
import { useSettings, useToast } from './AppState';
import { useRequestOrder } from './useRequestOrder';
import { contentText } from '../lib/contentText';
import { errorText } from '../lib/errors';
import type { Config } from '../types/config';

/**
 * A working copy of a stored value that the page edits freely and stores. It is replaced by
 * the stored value whenever that value's content, or `scope` (which record is edited),
 * changes, with one exception: a value this copy stored itself that comes back (as a store's
 * answer, or as "config-changed") after the user has changed the copy again is not put back
 * over the newer one. `now` reads the copy of the moment, also inside a handler of an older
 * draw.
 */
export function useWorkingCopy<T>(stored: T, scope = '') {
  const { setConfig } = useSettings();
  const toast = useToast();
  const nextRequest = useRequestOrder();
  const content = contentText(stored);
  const [working, setWorking] = useState(stored);
  const [syncedTo, setSyncedTo] = useState({ scope, content });
  const latest = useRef(working);
  // How many times the user has changed the copy, and that count at each value stored.
  const edits = useRef(0);
  const storedAt = useRef(new Map<string, number>());

  if (syncedTo.scope !== scope || syncedTo.content !== content) {
    const sameRecord = syncedTo.scope === scope;
    const outdated = sameRecord && (storedAt.current.get(content) ?? edits.current) < edits.current;
    if (!sameRecord) storedAt.current.clear();
    setSyncedTo({ scope, content });
    if (!outdated) {
      setWorking(stored);
      latest.current = stored;
    }
  }

  const set = (value: T) => {
    edits.current += 1;
    latest.current = value;
    setWorking(value);
  };

  /**
   * Shows a value at once and stores it; only the newest store's answer replaces the
   * settings. False when the core refused it and no later store has started since.
   */
  const store = async (value: T, call: (value: T) => Promise<Config>): Promise<boolean> => {
    set(value);
    storedAt.current.set(contentText(value), edits.current);
    const newest = nextRequest();
    try {
      const answer = await call(value);
      if (newest()) setConfig(answer);
      return true;
    } catch (e) {
      toast('bad', errorText(e));
      return !newest();
    }
  };

  return { working, set, now: () => latest.current, store };
}
