import { useRef, useState } from 'react';

/**
 * A working copy of a stored value that the page edits freely; it is replaced by the stored
 * value whenever `syncKey` changes. `now` reads the copy of the moment, also inside a
 * handler of an older draw.
 */
export function useWorkingCopy<T>(stored: T, syncKey: string) {
  const [working, setWorking] = useState(stored);
  const [syncedTo, setSyncedTo] = useState(syncKey);
  const latest = useRef(working);
  if (syncedTo !== syncKey) {
    setSyncedTo(syncKey);
    setWorking(stored);
    latest.current = stored;
  }
  const set = (value: T) => {
    latest.current = value;
    setWorking(value);
  };
  return { working, set, now: () => latest.current };
}
