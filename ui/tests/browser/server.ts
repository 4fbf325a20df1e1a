// A small static server for the built page, on a free loopback port. Unknown paths fall
// back to index.html, as the program's own page host does. Given a fake shell it also
// plays the page host's bridge, so tests can watch what the page sends to the core.
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import type { AddressInfo } from 'node:net';

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
};

export interface BridgeCall {
  command: string;
  args: unknown;
  key: string | undefined;
}

export interface WindowCall {
  action: string;
  body: unknown;
  key: string | undefined;
}

/** What a fake command answers: a value (200) or a failure sentence (400). */
export type FakeAnswer = { ok: unknown } | { error: string };

export interface FakeShellOptions {
  key: string;
  label: string;
  /** Answers a command; may wait, to model a slow core. */
  answer: (command: string, args: unknown) => FakeAnswer | Promise<FakeAnswer>;
}

export interface ServedPage {
  url: string;
  /** Every path the browser asked for, with its query, in order. */
  requests: string[];
  calls: BridgeCall[];
  windowCalls: WindowCall[];
  /** Sends an event to every open event stream. */
  emit: (name: string, payload: unknown) => void;
  /** Resolves once at least one event stream is open. */
  streamOpen: () => Promise<void>;
  close: () => Promise<void>;
}

async function body(req: IncomingMessage): Promise<unknown> {
  const chunks: Buffer[] = [];
  for await (const c of req) chunks.push(c as Buffer);
  const text = Buffer.concat(chunks).toString('utf8');
  return text === '' ? undefined : JSON.parse(text);
}

function send(res: ServerResponse, status: number, type: string, data: string | Buffer): void {
  res.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
  res.end(data);
}

export async function servePage(root: string, shell?: FakeShellOptions): Promise<ServedPage> {
  const dist = resolve(root);
  if (!existsSync(join(dist, 'index.html'))) {
    throw new Error(`${dist} has no index.html: build the page first (npm run build)`);
  }
  const requests: string[] = [];
  const calls: BridgeCall[] = [];
  const windowCalls: WindowCall[] = [];
  const streams = new Set<ServerResponse>();
  let streamWaiters: (() => void)[] = [];

  function fileFor(path: string): string {
    const rel = normalize(decodeURIComponent(path)).replace(/^([/\\])+/, '');
    for (const candidate of [rel, `${rel}.html`, join(rel, 'index.html'), 'index.html']) {
      const full = resolve(dist, candidate);
      if (full !== dist && !full.startsWith(dist + sep)) continue;
      if (existsSync(full) && statSync(full).isFile()) return full;
    }
    return join(dist, 'index.html');
  }

  async function bridge(req: IncomingMessage, res: ServerResponse, url: URL): Promise<void> {
    if (!shell) return send(res, 404, 'text/plain', 'no shell here');
    const key = req.headers['x-brivel-key'] as string | undefined;
    if (url.pathname === '/ipc/events') {
      if (url.searchParams.get('key') !== shell.key) return send(res, 403, 'text/plain', '');
      res.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-store', Connection: 'keep-alive' });
      res.write(': open\n\n');
      streams.add(res);
      req.on('close', () => streams.delete(res));
      for (const w of streamWaiters) w();
      streamWaiters = [];
      return;
    }
    if (req.method !== 'POST') return send(res, 405, 'text/plain', '');
    const args = await body(req);
    if (url.pathname.startsWith('/ipc/window/')) {
      windowCalls.push({ action: url.pathname.slice('/ipc/window/'.length), body: args, key });
      return send(res, 200, 'application/json', 'null');
    }
    const command = decodeURIComponent(url.pathname.slice('/ipc/'.length));
    calls.push({ command, args, key });
    if (key !== shell.key) return send(res, 403, 'text/plain', '');
    const result = await shell.answer(command, args);
    if ('error' in result) return send(res, 400, 'application/json', JSON.stringify(result.error));
    return send(res, 200, 'application/json', JSON.stringify(result.ok));
  }

  const server = createServer((req, res) => {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    requests.push(url.pathname + url.search);
    const work = url.pathname.startsWith('/ipc/')
      ? bridge(req, res, url)
      : (async () => {
          const file = fileFor(url.pathname);
          let data: Buffer | string = await readFile(file);
          if (shell && file.endsWith('index.html')) {
            // The host's init script runs before the page's own (deferred) module.
            const init = `<script>window.__BRIVEL_SHELL__=${JSON.stringify({ key: shell.key, label: shell.label })}</script>`;
            data = data.toString('utf8').replace('<script', `${init}<script`);
          }
          send(res, 200, TYPES[extname(file)] ?? 'application/octet-stream', data);
        })();
    work.catch((e: unknown) => {
      if (!res.headersSent) send(res, 500, 'text/plain', String(e));
    });
  });

  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  const { port } = server.address() as AddressInfo;

  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    calls,
    windowCalls,
    emit(name, payload) {
      for (const s of streams) s.write(`event: ${name}\ndata: ${JSON.stringify(payload)}\n\n`);
    },
    streamOpen() {
      return streams.size > 0 ? Promise.resolve() : new Promise((ok) => streamWaiters.push(ok));
    },
    async close() {
      for (const s of streams) s.end();
      server.closeAllConnections();
      await new Promise<void>((ok) => server.close(() => ok()));
    },
  };
}
