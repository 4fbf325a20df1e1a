import { useSettings, useToast } from './AppState';
import { useWorkingCopy } from './useWorkingCopy';
import { errorText } from '../lib/errors';
import type { Config } from '../types/config';

/**
 * A working copy of a stored settings record, replaced by the stored record whenever that
 * record's JSON text changes. `save` shows a record at once and stores it; a refusal shows
 * the core's sentence and puts back what the core holds.
 */
export function useStoredCopy<T>(stored: T, store: (value: T) => Promise<Config>) {
  const { setConfig } = useSettings();
  const toast = useToast();
  const copy = useWorkingCopy(stored, JSON.stringify(stored));
  const save = async (value: T) => {
    copy.set(value);
    try {
      setConfig(await store(value));
    } catch (e) {
      toast('bad', errorText(e));
      copy.set(stored);
    }
  };
  return { ...copy, save };
}
