// The page's only way to the core. Inside the shell the calls go over the page host's
// bridge; in a plain browser the sample backend answers instead. Each side's module is
// loaded on first use, so the sample backend is never fetched inside the shell.
import type {
  CommandAnswer, CommandArgs, CommandName, EventMap, EventName, Unlisten,
} from '../types/ipc';
import { shellHost } from './host';

type CallArgs<C extends CommandName> =
  keyof CommandArgs<C> extends never ? [args?: CommandArgs<C>] : [args: CommandArgs<C>];

let core: typeof import('./core') | null = null;

/**
 * Calls a command; rejects with the core's sentence when it fails. Once the bridge module
 * has loaded, the request leaves at once, within the caller's own event, rather than
 * after the page has drawn whatever the same event changed: a preview reaches the
 * screen as soon as the slider moves.
 */
export function invokeCommand<C extends CommandName>(
  command: C,
  ...rest: CallArgs<C>
): Promise<CommandAnswer<C>> {
  const args: object = rest[0] ?? {};
  const host = shellHost();
  if (host) {
    if (core) return core.call(host, command, args) as Promise<CommandAnswer<C>>;
    return import('./core').then((m) => {
      core = m;
      return m.call(host, command, args) as Promise<CommandAnswer<C>>;
    });
  }
  return import('../sample/mock').then(({ mockCall }) => mockCall(command, args) as Promise<CommandAnswer<C>>);
}

/** Subscribes to an event; resolves to the operation that ends the subscription. */
export async function listenEvent<E extends EventName>(
  name: E,
  handler: (payload: EventMap[E]) => void,
): Promise<Unlisten> {
  const host = shellHost();
  const h = handler as (payload: unknown) => void;
  if (host) {
    const { listen } = await import('./event');
    return listen(host, name, h);
  }
  const { mockListen } = await import('../sample/mock');
  return mockListen(name, h);
}

/**
 * "minimize" minimises the window; anything else toggles maximised. Does nothing
 * outside the shell, and a refused action is not worth troubling the user with.
 */
export async function windowControl(action: 'minimize' | 'maximize' | string): Promise<void> {
  const host = shellHost();
  if (!host) return;
  try {
    const { windowAction } = await import('./window');
    await windowAction(host, action === 'minimize' ? 'minimize' : 'toggleMaximize');
  } catch {
    // ignored on purpose
  }
}

/** Starts moving the window with the pressed mouse button (the title bar's drag region). */
export async function startWindowDrag(): Promise<void> {
  const host = shellHost();
  if (!host) return;
  try {
    const { windowAction } = await import('./window');
    await windowAction(host, 'startDragging');
  } catch {
    // ignored on purpose
  }
}
