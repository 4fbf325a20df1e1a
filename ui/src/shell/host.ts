// What the page host tells the page about itself. The host puts this record into the
// page before the page's own scripts run; a page opened any other way has none and
// runs on the sample backend.

export interface ShellHost {
  /** The invoke key that every bridge request must carry. */
  key: string;
  /** The label of the window showing this page: "main" or "crosshair". */
  label: string;
}

declare global {
  interface Window {
    __BRIVEL_SHELL__?: unknown;
  }
}

function readHost(): ShellHost | null {
  const raw = typeof window === 'undefined' ? undefined : window.__BRIVEL_SHELL__;
  if (typeof raw !== 'object' || raw === null) return null;
  const { key, label } = raw as Record<string, unknown>;
  if (typeof key !== 'string' || typeof label !== 'string') return null;
  return { key, label };
}

// Read once, at start: the window a page lives in never changes.
const host = readHost();

export function shellHost(): ShellHost | null {
  return host;
}

export function insideShell(): boolean {
  return host !== null;
}

/** The window's label inside the shell; null in a plain browser. */
export function windowLabel(): string | null {
  return host?.label ?? null;
}
