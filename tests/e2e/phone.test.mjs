// The phone remote of the real program: switched on and off over the page bridge, reached
// by a raw HTTP client as a phone's browser reaches it, on a world whose network address is
// pinned to loopback.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import net from 'node:net';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { start_program, until } from './program.mjs';

const loopback_world = {
  displays: [{ device: '\\\\.\\DISPLAY1' }],
  network: { localAddress: '127.0.0.1' },
};

// Sends the bytes, says the request is whole (so the client closes first and the server's
// port keeps nothing lingering), and gives all that comes back until the server closes.
function raw_request(port, bytes) {
  return new Promise((answered, failed) => {
    const socket = net.connect({ host: '127.0.0.1', port });
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('close', () => answered(Buffer.concat(chunks).toString('latin1')));
    socket.on('error', failed);
    socket.end(bytes);
  });
}

// Whether a connection to the port is refused.
function refused(port) {
  return new Promise((answered) => {
    const socket = net.connect({ host: '127.0.0.1', port });
    socket.on('connect', () => {
      socket.destroy();
      answered(false);
    });
    socket.on('error', () => answered(true));
  });
}

const off = { on: false, url: null, qr: null, error: null };

describe('the phone remote', () => {
  let program;
  before(async () => (program = await start_program({ world: loopback_world })));
  after(() => program?.dispose());

  let link;

  test('is off at start', async () => {
    assert.deepEqual((await program.invoke('phone_get')).value, off);
  });

  test('phone_start answers the link and its QR code', async () => {
    const answer = await program.invoke('phone_start');
    assert.equal(answer.status, 200);
    assert.deepEqual(Object.keys(answer.value).sort(), ['error', 'on', 'qr', 'url']);
    const { on, url, qr, error } = answer.value;
    assert.equal(on, true);
    assert.equal(error, null);
    const parts = url.match(/^http:\/\/127\.0\.0\.1:(\d+)\/\?t=([0-9a-f]{32})$/);
    assert.ok(parts, url);
    link = { port: Number(parts[1]), token: parts[2] };
    // The first of the ports that the test found free.
    assert.equal(link.port, program.phone_ports.first);
    assert.match(qr, /^<\?xml version="1\.0" standalone="yes"\?><svg [^>]*width="205" height="205"/);
    assert.ok(qr.endsWith('"/></svg>'));
    // A second start changes nothing.
    assert.deepEqual((await program.invoke('phone_start')).value, answer.value);
    assert.deepEqual((await program.invoke('phone_get')).value, answer.value);
  });

  test('a phone with the link is let in, one without it is refused', async () => {
    const admitted = await raw_request(link.port, `GET /api/state?t=${link.token} HTTP/1.1\r\nHost: pc\r\n\r\n`);
    assert.match(admitted, /^HTTP\/1\.1 \d{3} /);
    assert.doesNotMatch(admitted, /^HTTP\/1\.1 403 /);
    assert.match(admitted, /\r\nReferrer-Policy: no-referrer\r\nConnection: close\r\n\r\n/);

    const refused_answer = await raw_request(link.port, 'GET /api/state HTTP/1.1\r\nHost: pc\r\n\r\n');
    assert.match(refused_answer, /^HTTP\/1\.1 403 Forbidden\r\nContent-Type: text\/plain; charset=utf-8\r\n/);
    assert.ok(refused_answer.endsWith("\r\n\r\nOpen the link from Brivel Hueloft's Phone page again."));
  });

  test('phone_stop closes the port at once', async () => {
    const answer = await program.invoke('phone_stop');
    assert.deepEqual(answer.value, off);
    const stopped = Date.now();
    await until('the phone port to close', async () => ((await refused(link.port)) ? true : undefined));
    const took = Date.now() - stopped;
    // The loop looks at its stop flag every 60 ms; the rest is this test's own polling.
    assert.ok(took < 500, `the port closed ${took} ms after the stop`);
    assert.deepEqual((await program.invoke('phone_get')).value, off);
    assert.deepEqual((await program.invoke('phone_stop')).value, off);
  });

  test('the log says on and off, and never the token', () => {
    const log = readFileSync(join(program.data_dir, 'logs', 'brivel-hueloft.log'), 'utf8');
    const lines = log.split('\n').filter((line) => line.includes('phone'));
    assert.deepEqual(
      lines.map((line) => line.slice(20)),
      [`phone control on, port ${link.port}`, 'phone control off'],
    );
    assert.ok(!log.includes(link.token));
  });
});

describe('the phone remote without a network', () => {
  let program;
  before(async () => (program = await start_program({ world: { ...loopback_world, network: null } })));
  after(() => program?.dispose());

  test('phone_start fails with the sentence in its answer only', async () => {
    const answer = await program.invoke('phone_start');
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.value, { ...off, error: "This PC isn't on a network right now." });
    assert.deepEqual((await program.invoke('phone_get')).value, off);
  });
});

// An HTTP request as the control page sends it, answered with its status and body.
async function phone_request(link, method, path, { body, token = link.token } = {}) {
  const headers = { 'Content-Type': 'application/json' };
  if (token !== null) headers['X-Brivel-Token'] = token;
  const answer = await fetch(`http://127.0.0.1:${link.port}${path}`, { method, headers, body });
  return { status: answer.status, type: answer.headers.get('content-type'), text: await answer.text() };
}

describe("the phone's API on the real program", () => {
  let program;
  let link;
  before(async () => {
    program = await start_program({ world: loopback_world });
    const { url } = await program.call('phone_start');
    const parts = url.match(/:(\d+)\/\?t=([0-9a-f]{32})$/);
    link = { port: Number(parts[1]), token: parts[2] };
  });
  after(async () => {
    await program?.call('phone_stop');
    program?.dispose();
  });

  test('GET / is the control page, and the query token opens it too', async () => {
    for (const page of [
      await phone_request(link, 'GET', '/'),
      await phone_request(link, 'GET', `/?t=${link.token}`, { token: null }),
    ]) {
      assert.equal(page.status, 200);
      assert.equal(page.type, 'text/html; charset=utf-8');
      assert.match(page.text, /^<!doctype html>/);
      assert.match(page.text, /<title>Brivel Hueloft<\/title>/);
    }
  });

  test('GET /api/state is the phone state', async () => {
    const state = await phone_request(link, 'GET', '/api/state');
    assert.equal(state.status, 200);
    assert.equal(state.type, 'application/json; charset=utf-8');
    assert.deepEqual(Object.keys(JSON.parse(state.text)), ['boost', 'crosshair', 'enabled', 'look', 'saved', 'target']);
    assert.equal(JSON.parse(state.text).target, 'Everywhere');
  });

  test('refusals: no token, unknown routes, too large, bad bodies', async () => {
    const cases = [
      [{ method: 'GET', path: '/api/state', token: 'f'.repeat(32) }, 403, "Open the link from Brivel Hueloft's Phone page again."],
      [{ method: 'GET', path: '/favicon.ico', token: null }, 403, "Open the link from Brivel Hueloft's Phone page again."],
      [{ method: 'GET', path: '/api/state/' }, 404, '{"error":"not found"}'],
      [{ method: 'POST', path: '/' , body: '{}' }, 404, '{"error":"not found"}'],
      [{ method: 'POST', path: '/api/look', body: 'x'.repeat(8193) }, 413, '{"error":"too large"}'],
      [{ method: 'POST', path: '/api/look', body: '[]' }, 400, '{"error":"bad request"}'],
      [{ method: 'POST', path: '/api/apply', body: '{"index":0}' }, 400, '{"error":"no such look"}'],
      [{ method: 'POST', path: '/api/toggle', body: '{"what":"Enabled","on":true}' }, 400, '{"error":"unknown switch"}'],
    ];
    for (const [{ method, path, body, token = link.token }, status, text] of cases) {
      const answer = await phone_request(link, method, path, { body, token });
      assert.deepEqual([answer.status, answer.text], [status, text], `${method} ${path}`);
    }
  });

  test('a change from the phone reaches the main window, the screen and config.json', async () => {
    const events = await program.listen();
    const from = events.received.length;
    const patched = await phone_request(link, 'POST', '/api/look', { body: '{"saturation":155}' });
    assert.equal(patched.status, 200);
    assert.equal(JSON.parse(patched.text).look.saturation, 155);
    const changed = await until('"config-changed" from the phone', () =>
      events.received.slice(from).find((event) => event.name === 'config-changed'),
    );
    assert.equal(JSON.parse(changed.data).defaultLook.saturation, 155);
    await until('"active" from the phone', () =>
      events.received.slice(from).find((event) => event.name === 'active') ? true : undefined,
    );
    events.close();
    assert.equal(JSON.parse(readFileSync(program.config_file, 'utf8')).defaultLook.saturation, 155);

    const identity = (effect) => effect?.every((number, i) => number === (i % 6 === 0 ? 1 : 0));
    await program.screen_when('the saturation on screen', (screen) => screen.colorEffect && !identity(screen.colorEffect));

    const paused = await phone_request(link, 'POST', '/api/toggle', { body: '{"what":"enabled","on":false}' });
    assert.equal(JSON.parse(paused.text).enabled, false);
    const { config, active } = await program.call('state_get');
    assert.deepEqual([config.enabled, active.source.kind], [false, 'paused']);
    await program.screen_when('normal colours on screen', (screen) => identity(screen.colorEffect));
  });
});
