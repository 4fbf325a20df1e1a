import { useWorkingCopy } from './useWorkingCopy';
import type { Config } from '../types/config';

/**
 * A working copy of a stored settings record (see `useWorkingCopy`). `save` shows a record
 * at once and stores it; a refusal shows the core's sentence and puts back what the core
 * holds.
 */
export function useStoredCopy<T>(stored: T, store: (value: T) => Promise<Config>) {
  const copy = useWorkingCopy(stored);
  const save = async (value: T) => {
    if (!(await copy.store(value, store))) copy.set(stored);
  };
  return { ...copy, save };
}
