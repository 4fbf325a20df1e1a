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
    const parts = url.match(/^http:\/\/127\.0\.0\.1:(4782\d)\/\?t=([0-9a-f]{32})$/);
    assert.ok(parts, url);
    link = { port: Number(parts[1]), token: parts[2] };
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
