import { useEffect } from 'react';
import { AppFrame } from './AppFrame';
import { AppStateProvider } from './AppState';

/** Mouse buttons 3 and 4: back and forward. */
const HISTORY_BUTTONS = new Set([3, 4]);

/**
 * The root in main mode. The window is a program, not a web page: the browser's own
 * menu opens only where text can be edited, and the mouse's back and forward buttons
 * must not navigate away from the page.
 */
export function AppRoot() {
  useEffect(() => {
    const onContextMenu = (e: MouseEvent) => {
      const target = e.target as Element | null;
      if (!target?.closest?.('input, textarea')) e.preventDefault();
    };
    const onHistoryButton = (e: MouseEvent) => {
      if (HISTORY_BUTTONS.has(e.button)) e.preventDefault();
    };
    window.addEventListener('contextmenu', onContextMenu);
    window.addEventListener('mouseup', onHistoryButton, true);
    window.addEventListener('auxclick', onHistoryButton, true);
    return () => {
      window.removeEventListener('contextmenu', onContextMenu);
      window.removeEventListener('mouseup', onHistoryButton, true);
      window.removeEventListener('auxclick', onHistoryButton, true);
    };
  }, []);

  return (
    <AppStateProvider>
      <AppFrame />
    </AppStateProvider>
  );
}
