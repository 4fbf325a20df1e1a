import { useCallback, useEffect, useState } from 'react';
import { useToast } from '../frame/AppState';
import { errorText } from '../lib/errors';
import { invokeCommand, listenEvent } from '../shell/bridge';
import type { Setting } from '../types/config';
import type { DisplayInfo, DisplayTrial } from '../types/system';

/**
 * The display list of one page, and the display trial that page started. The core undoes
 * an unanswered trial by itself; its "display-reverted" ends the trial here too.
 */
export function useDisplays() {
  const toast = useToast();
  const [list, setList] = useState<DisplayInfo[] | null>(null);
  const [pending, setPending] = useState<DisplayTrial | null>(null);

  const load = useCallback(async () => {
    try {
      setList(await invokeCommand('display_list'));
    } catch (e) {
      // The list shown stays: it is the best there is.
      toast('bad', errorText(e));
    }
  }, [toast]);

  useEffect(() => {
    void load();
    const subscription = listenEvent('display-reverted', () => {
      setPending(null);
      toast('info', 'No answer, so the display went back to how it was.');
      void load();
    });
    return () => {
      subscription.then((unlisten) => unlisten(), () => {});
    };
  }, [load, toast]);

  const tryIt = async (display: DisplayInfo, setting: Setting) => {
    try {
      setPending(await invokeCommand('display_try', { device: display.device, setting }));
    } catch (e) {
      toast('bad', errorText(e));
      return;
    }
    void load();
  };

  return { list, load, pending, setPending, tryIt };
}
