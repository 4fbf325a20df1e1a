import { useRef, useState } from 'react';
import { useSettings, useToast } from './AppState';
import { errorText } from '../lib/errors';
import type { Config } from '../types/config';

/**
 * A working copy of a stored settings record. The page edits it freely; it is replaced by
 * the stored record whenever that record's JSON text changes. `save` shows a record at
 * once and stores it; a refusal shows the core's sentence and puts back what the core
 * holds. `now` reads the copy of the moment, also inside a handler of an older draw.
 */
export function useStoredCopy<T>(stored: T, store: (value: T) => Promise<Config>) {
  const { setConfig } = useSettings();
  const toast = useToast();
  const text = JSON.stringify(stored);
  const [working, setWorking] = useState(stored);
  const [syncedTo, setSyncedTo] = useState(text);
  const latest = useRef(working);
  if (syncedTo !== text) {
    setSyncedTo(text);
    setWorking(stored);
    latest.current = stored;
  }
  const set = (value: T) => {
    latest.current = value;
    setWorking(value);
  };
  const save = async (value: T) => {
    set(value);
    try {
      setConfig(await store(value));
    } catch (e) {
      toast('bad', errorText(e));
      set(stored);
    }
  };
  return { working, set, save, now: () => latest.current };
}
