// Events from the core over the page host's bridge: one Server-Sent Events stream per
// page carries every event name. Browsers allow only a few connections to one host, so
// subscriptions share the stream instead of opening one each.
import type { ShellHost } from './host';

type Handler = (payload: unknown) => void;

let source: EventSource | null = null;
let opened: Promise<void> | null = null;
const handlers = new Map<string, Set<Handler>>();

function ensureSource(host: ShellHost): Promise<void> {
  if (source && opened) return opened;
  const url = `/ipc/events?key=${encodeURIComponent(host.key)}&label=${encodeURIComponent(host.label)}`;
  const es = new EventSource(url);
  source = es;
  // A refused stream must not leave subscribers waiting for ever: an error settles too.
  opened = new Promise<void>((resolve) => {
    es.addEventListener('open', () => resolve(), { once: true });
    es.addEventListener('error', () => resolve(), { once: true });
  });
  for (const name of handlers.keys()) attach(es, name);
  return opened;
}

function attach(es: EventSource, name: string): void {
  es.addEventListener(name, (e) => {
    const data = (e as MessageEvent<string>).data;
    let payload: unknown;
    try {
      payload = JSON.parse(data);
    } catch {
      return;
    }
    for (const h of [...(handlers.get(name) ?? [])]) h(payload);
  });
}

export async function listen(host: ShellHost, name: string, handler: Handler): Promise<() => void> {
  let set = handlers.get(name);
  if (!set) {
    set = new Set();
    handlers.set(name, set);
    if (source) attach(source, name);
  }
  // Wrapped so that the same handler subscribed twice is two subscriptions.
  const entry: Handler = (payload) => handler(payload);
  set.add(entry);
  await ensureSource(host);
  return () => {
    set.delete(entry);
    if ([...handlers.values()].every((s) => s.size === 0) && source) {
      source.close();
      source = null;
      opened = null;
    }
  };
}
