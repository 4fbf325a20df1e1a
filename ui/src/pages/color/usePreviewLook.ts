import { useCallback, useEffect, useRef } from 'react';
import { invokeCommand } from '../../shell/bridge';
import type { Look } from '../../types/config';

/** The screen is shown a moving slider at most this often. */
export const PREVIEW_INTERVAL_MS = 50;

function sendPreview(look: Look | null): void {
  // A lost preview is made good by the next one; nothing to tell the user.
  invokeCommand('preview_look', { look }).catch(() => {});
}

/**
 * The live preview of a look on the real screen, throttled: the first change goes out at
 * once, then at most one per PREVIEW_INTERVAL_MS, and the last value of a burst always
 * goes out that long after it came. Leaving the page hands the screen back to the
 * stored looks.
 */
export function usePreviewLook(): (look: Look | null) => void {
  const state = useRef({
    lastSend: 0,
    timer: undefined as ReturnType<typeof setTimeout> | undefined,
    latest: null as Look | null,
  });

  useEffect(() => {
    const s = state.current;
    return () => {
      clearTimeout(s.timer);
      sendPreview(null);
    };
  }, []);

  return useCallback((look: Look | null) => {
    const s = state.current;
    s.latest = look;
    const now = performance.now();
    clearTimeout(s.timer);
    if (look === null || now - s.lastSend > PREVIEW_INTERVAL_MS) {
      s.lastSend = now;
      sendPreview(look);
      return;
    }
    s.timer = setTimeout(() => {
      s.lastSend = performance.now();
      sendPreview(s.latest);
    }, PREVIEW_INTERVAL_MS);
  }, []);
}
