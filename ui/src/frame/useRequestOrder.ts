import { useRef } from 'react';

/**
 * Numbers the stores of one record. Each call starts one and gives a check that stays true
 * until a later store starts: the answer to an earlier store is dropped, because it would
 * put back a value the user has already replaced.
 */
export function useRequestOrder(): () => () => boolean {
  const last = useRef(0);
  return () => {
    const mine = ++last.current;
    return () => mine === last.current;
  };
}
