// The page host from outside, as a browser and as a hostile client see it: raw HTTP on
// loopback to the real program.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import net from 'node:net';
import { after, before, describe, test } from 'node:test';

import { start_program, until } from './program.mjs';

// Sends `raw` on a connection of its own; resolves with the status and the whole text the
// program sent before it closed the connection or finished one answer.
function exchange(port, raw) {
  return new Promise((done, failed) => {
    const socket = net.connect(port, '127.0.0.1');
    let text = '';
    const finish = () => {
      socket.destroy();
      const status = text.match(/^HTTP\/1\.1 (\d{3}) /);
      done({ status: status ? Number(status[1]) : 0, text });
    };
    socket.setEncoding('latin1');
    socket.on('data', (chunk) => {
      text += chunk;
      const head_end = text.indexOf('\r\n\r\n');
      const length = text.match(/\r\ncontent-length: (\d+)\r\n/i);
      if (head_end !== -1 && length && text.length >= head_end + 4 + Number(length[1])) finish();
    });
    socket.on('end', finish);
    socket.on('error', failed);
    socket.write(raw, 'latin1');
  });
}

// A connection that is opened and then says nothing; resolves once it is open.
function quiet_connection(port) {
  return new Promise((open, failed) => {
    const socket = net.connect(port, '127.0.0.1', () => open(socket));
    socket.on('error', () => {});
    socket.once('error', failed);
  });
}

function threads_of(pid) {
  return readdirSync(`/proc/${pid}/task`).length;
}

describe('the page host', () => {
  let program;
  let host;
  before(async () => {
    program = await start_program();
    host = `Host: 127.0.0.1:${program.port}\r\n`;
  });
  after(() => program?.dispose());

  test('sends its page files with rules that keep other sites from framing them', async () => {
    const page = await fetch(`${program.origin}/`);
    const script = (await page.text()).match(/src="(\/assets\/[^"]+\.js)"/)[1];
    for (const response of [page, await fetch(`${program.origin}${script}`)]) {
      assert.equal(response.status, 200);
      assert.equal(response.headers.get('content-security-policy'), "frame-ancestors 'none'");
      assert.equal(response.headers.get('x-frame-options'), 'DENY');
      assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
    }
  });

  test('refuses a request that names two hosts or two origins', async () => {
    const origin = `Origin: ${program.origin}\r\n`;
    const command = `POST /ipc/app_info HTTP/1.1\r\n${host}X-Brivel-Key: ${program.key}\r\nContent-Length: 2\r\n`;
    for (const raw of [
      `GET / HTTP/1.1\r\n${host}Host: evil.example\r\n\r\n`,
      `GET / HTTP/1.1\r\n${host}${host}\r\n`,
      `${command}${origin}Origin: http://evil.example\r\n\r\n{}`,
      `${command}${origin}${origin}\r\n{}`,
    ]) {
      assert.equal((await exchange(program.port, raw)).status, 400, raw);
    }
    // The same requests with one of each are answered.
    assert.equal((await exchange(program.port, `GET / HTTP/1.1\r\n${host}\r\n`)).status, 200);
    assert.equal((await exchange(program.port, `${command}${origin}\r\n{}`)).status, 200);
  });

  test('answers lines ended by LF alone with 400 at once', async () => {
    const answer = await exchange(program.port, `GET / HTTP/1.1\nHost: 127.0.0.1:${program.port}\n\n`);
    assert.equal(answer.status, 400);
  });

  test('passes bodies of any JSON value to the command, which decides', async () => {
    const cases = [
      ['preview_look', 'null', 200, null],
      ['preview_look', '[]', 200, null],
      ['preview_look', '', 200, null],
      ['app_info', '5', 200, undefined],
      ['set_auto_switch', 'null', 400, 'invalid args `on` for command `set_auto_switch`: command set_auto_switch missing required key on'],
      ['nothing_here', '[]', 400, 'Command nothing_here not found'],
    ];
    for (const [command, body, status, value] of cases) {
      const answer = await program.invoke(command, undefined, { body });
      assert.equal(answer.status, status, `${command} ${body}: ${answer.text}`);
      if (value !== undefined) assert.deepEqual(answer.value, value);
    }
  });

  test('still answers a page while two thousand connections sit quiet, on a few threads', async () => {
    const threads_before = threads_of(program.pid);
    const quiet = [];
    try {
      for (let i = 0; i < 2000; i++) quiet.push(await quiet_connection(program.port));
      const answer = await until('an answer under load', async () => {
        const now = await exchange(program.port, `GET / HTTP/1.1\r\n${host}\r\n`);
        return now.status === 200 ? now : undefined;
      });
      assert.match(answer.text, /window\.__BRIVEL_SHELL__/);
      assert.equal((await program.invoke('engine_status')).status, 200);
      assert.ok(threads_of(program.pid) <= threads_before + 40, `${threads_of(program.pid)} threads`);
    } finally {
      for (const socket of quiet) socket.destroy();
    }
  });
});
