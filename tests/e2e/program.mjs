// The real program on a simulated machine of the test's own, reached the way the page
// reaches it: the address from its first line of output, the key from the page's init
// script, commands and events over HTTP on loopback.
import { spawn } from 'node:child_process';
import http from 'node:http';
import net from 'node:net';
import { appendFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const exe = process.env.BRIVEL_EXE ?? join(repo, 'build', 'linux', 'brivel-hueloft');

// How long anything the program does by itself may take before a test gives up on it.
const patience_ms = 10_000;

// A world with one display and one NVIDIA display, so that the screen file has something
// to show; tests may add members of their own.
const default_world = {
  displays: [{ device: '\\\\.\\DISPLAY1' }],
  nvidia: { displays: [{ name: '\\\\.\\DISPLAY1', min: 0, max: 63, level: 0 }] },
};

// The first value that `check` gives other than undefined, asking again until it does, for
// at most `within_ms`.
export async function until(what, check, within_ms = patience_ms) {
  const deadline = Date.now() + within_ms;
  for (;;) {
    const value = await check();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 5));
  }
}

// Whether every port of the range can be bound now, as the phone remote binds them.
async function ports_free({ first, last }) {
  const held = [];
  try {
    for (let port = first; port <= last; port++) {
      const server = await new Promise((done) => {
        const server = net.createServer();
        server.once('error', () => done(undefined));
        server.listen({ port, host: '0.0.0.0', exclusive: true }, () => done(server));
      });
      if (server === undefined) return false;
      held.push(server);
    }
    return true;
  } finally {
    await Promise.all(held.map((server) => new Promise((done) => server.close(done))));
  }
}

// Ten ports in a row that nothing holds now, for the phone remote of a test's program: the
// program's own ports may be held by a running Brivel Hueloft or by another test's program.
// They are looked for below the ports that the system hands to outgoing connections, from a
// start of chance, so that tests running at the same time seldom look at the same ones.
async function free_port_range() {
  for (let tries = 0; tries < 100; tries++) {
    const first = 20000 + Math.floor(Math.random() * 12001);
    const ports = { first, last: first + 9 };
    if (await ports_free(ports)) return ports;
  }
  throw new Error('no ten free ports in a row for the phone remote');
}

// A world of null names no world file: the program starts on the desktop it finds. Any other
// world gives the phone remote ten ports of the test's own.
export async function start_program({ world = default_world } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'brivel-e2e-'));
  const appdata = join(folder, 'appdata');
  const data_dir = join(appdata, 'Brivel Hueloft');
  const world_file = join(folder, 'world.json');
  const screen_file = join(folder, 'screen.json');
  const input_file = join(folder, 'input.jsonl');
  const registry_file = join(folder, 'registry.json');
  const phone_ports = world === null ? undefined : await free_port_range();
  if (world !== null) writeFileSync(world_file, JSON.stringify({ ...world, phonePorts: phone_ports }));
  // There from the start, so the program follows the file itself, not the folder for it.
  writeFileSync(input_file, '');

  const child = spawn(exe, [], {
    env: {
      PATH: process.env.PATH,
      HOME: folder,
      APPDATA: appdata,
      XDG_CONFIG_HOME: join(folder, 'xdg'),
      TMPDIR: folder,
      BRIVEL_BROWSER: 'none',
      ...(world !== null && { BRIVEL_SIM_WORLD: world_file }),
      BRIVEL_SIM_SCREEN: screen_file,
      BRIVEL_SIM_INPUT: input_file,
      BRIVEL_SIM_REGISTRY: registry_file,
    },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const exited = new Promise((done) => {
    child.on('exit', (code, signal) => done({ code, signal }));
    child.on('error', (error) => done({ code: `${error.message} (set BRIVEL_EXE to the program)` }));
  });
  let output = '';
  let errors = '';
  child.stderr.on('data', (chunk) => (errors += chunk));
  const give_up = async (error) => {
    child.kill('SIGKILL');
    await exited;
    rmSync(folder, { recursive: true, force: true });
    throw error;
  };
  let timer;
  const port = await new Promise((found, failed) => {
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const line = output.match(/^Brivel Hueloft: http:\/\/127\.0\.0\.1:(\d+)\/$/m);
      if (line) found(Number(line[1]));
    });
    exited.then(({ code, signal }) =>
      failed(new Error(`the program ended (${code ?? signal}) before it said where it listens: ${errors}`)),
    );
    timer = setTimeout(() => failed(new Error(`no address line within ${patience_ms} ms: ${output}${errors}`)), patience_ms);
  })
    .finally(() => clearTimeout(timer))
    .catch(give_up);
  const origin = `http://127.0.0.1:${port}`;
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });

  // As a browser does: the page first, and from its init script the key.
  const page = await fetch(`${origin}/`)
    .then((response) => response.text())
    .catch(give_up);
  const script = page.match(/window\.__BRIVEL_SHELL__ = (\{.*?\})<\/script>/);
  if (!script) await give_up(new Error(`the page has no shell init script: ${page.slice(0, 400)}`));
  const { key, label } = JSON.parse(script[1]);

  const program = {
    pid: child.pid,
    port,
    phone_ports,
    data_dir,
    screen_file,
    config_file: join(data_dir, 'config.json'),
    log_file: join(data_dir, 'logs', 'brivel-hueloft.log'),
    origin,
    key,
    label,
    exited,

    // One command; the answer's status, its raw text and its value. Over one kept-alive
    // connection, as a page's commands go.
    invoke(command, args = {}, { body = JSON.stringify(args) } = {}) {
      return new Promise((answered, failed) => {
        const request = http.request(
          {
            host: '127.0.0.1',
            port,
            path: `/ipc/${command}`,
            method: 'POST',
            agent,
            headers: {
              'Content-Type': 'application/json',
              'Content-Length': Buffer.byteLength(body),
              'X-Brivel-Key': key,
              Origin: origin,
            },
          },
          (response) => {
            let text = '';
            response.setEncoding('utf8');
            response.on('data', (chunk) => (text += chunk));
            response.on('end', () =>
              answered({ status: response.statusCode, text, value: text === '' ? undefined : JSON.parse(text) }),
            );
          },
        );
        request.on('error', failed);
        request.end(body);
      });
    },
    // The success value, or a thrown error with the sentence.
    async call(command, args = {}) {
      const answer = await program.invoke(command, args);
      if (answer.status !== 200) throw new Error(`${command} answered ${answer.status}: ${answer.text}`);
      return answer.value;
    },

    // The page's event stream, open once this returns.
    async listen() {
      const abort = new AbortController();
      const response = await fetch(`${origin}/ipc/events?key=${encodeURIComponent(key)}&label=${label}`, {
        headers: { Accept: 'text/event-stream' },
        signal: abort.signal,
      });
      if (response.status !== 200) throw new Error(`the event stream answered ${response.status}`);
      const received = [];
      let buffer = '';
      (async () => {
        const decoder = new TextDecoder();
        try {
          for await (const chunk of response.body) {
            buffer += decoder.decode(chunk, { stream: true });
            let end;
            while ((end = buffer.indexOf('\n\n')) !== -1) {
              const message = buffer.slice(0, end);
              buffer = buffer.slice(end + 2);
              // A line of its own starting with ":" only keeps the stream alive.
              if (message.split('\n').every((line) => line.startsWith(':'))) continue;
              const event = { name: 'message', data: '' };
              for (const line of message.split('\n')) {
                if (line.startsWith('event: ')) event.name = line.slice(7);
                else if (line.startsWith('data: ')) event.data += line.slice(6);
              }
              received.push(event);
            }
          }
        } catch {
          // Closed by close() or by the program's end.
        }
      })();
      return {
        received,
        // The next event at or after position `from`.
        async next(from) {
          return until('an event', () => (received.length > from ? received[from] : undefined));
        },
        close: () => abort.abort(),
      };
    },

    // The exe in front once the foreground watcher has looked for the first time. Until then
    // its first look may announce a new picture at any moment.
    async foreground() {
      return until('the first look of the foreground watcher', async () => {
        const { active } = await program.call('state_get');
        return active?.foreground ?? undefined;
      });
    },

    // Changes the simulated desktop as it runs: one line of the input file per object given,
    // or the text as it is.
    input(...lines) {
      appendFileSync(input_file, lines.map((line) => (typeof line === 'string' ? line : `${JSON.stringify(line)}\n`)).join(''));
    },
    // The simulated registry as the program left it, in the world file's form.
    registry() {
      return JSON.parse(readFileSync(registry_file, 'utf8')).registry;
    },
    log() {
      try {
        return readFileSync(program.log_file, 'utf8');
      } catch {
        return '';
      }
    },

    screen() {
      try {
        return JSON.parse(readFileSync(screen_file, 'utf8'));
      } catch {
        return undefined;
      }
    },
    // The screen once `changed` holds for it.
    async screen_when(what, changed) {
      return until(what, () => {
        const now = program.screen();
        return now !== undefined && changed(now) ? now : undefined;
      });
    },

    // The exit code once the program has ended by itself.
    async exit_code() {
      const timer = setTimeout(() => child.kill('SIGKILL'), patience_ms);
      const { code, signal } = await exited;
      clearTimeout(timer);
      return code ?? signal;
    },
    signal: (name) => child.kill(name),
    // Whatever the test did, nothing is left running or on disk.
    async dispose() {
      agent.destroy();
      if (child.exitCode === null && child.signalCode === null) {
        child.kill('SIGKILL');
        await exited;
      }
      rmSync(folder, { recursive: true, force: true });
    },
  };
  return program;
}
