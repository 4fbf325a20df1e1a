// Window actions over the page host's bridge: POST /ipc/window/<action>.
import type { ShellHost } from './host';

export type WindowAction = 'minimize' | 'toggleMaximize' | 'startDragging';

export async function windowAction(host: ShellHost, action: WindowAction): Promise<void> {
  await fetch(`/ipc/window/${action}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Brivel-Key': host.key },
    body: JSON.stringify({ label: host.label }),
    cache: 'no-store',
  });
}
