// The page host under clients that try to lock the window out: how long a command waits
// after many event streams were opened and closed, and how long a window's commands wait
// while slow senders hold on to connections.
//
//   BRIVEL_EXE=build/linux/brivel-hueloft node bench/page_host_lockout.mjs [streams] [senders] [seconds]
//
// The program starts on its default test world. First `streams` (200 unless given) event
// streams are opened one after another, each closed as soon as its head has come (as a
// window reloaded again and again), and then one command is timed. Then a window-like client
// (an event stream, and a kept-alive connection that sends a command every 0.5 s) runs for
// `seconds` (20 unless given) while `senders` (200 unless given) connections send one byte
// of a head a second, each opened again when the program closes it; its longest wait is the
// figure that counts.
import net from 'node:net';
import { performance } from 'node:perf_hooks';

import { start_program } from '../tests/e2e/program.mjs';

const streams = Number(process.argv[2] ?? 200);
const senders = Number(process.argv[3] ?? 200);
const seconds = Number(process.argv[4] ?? 20);

const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const ms = (value) => `${value.toFixed(2)} ms`;

// An event stream that is closed once its head has come.
function open_and_close_stream(program) {
  return new Promise((done) => {
    const socket = net.connect(program.port, '127.0.0.1');
    let text = '';
    socket.setEncoding('latin1');
    socket.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\r\n\r\n')) {
        socket.destroy();
        done(text.startsWith('HTTP/1.1 200 '));
      }
    });
    socket.on('error', () => done(false));
    socket.on('close', () => done(false));
    socket.write(
      `GET /ipc/events?key=${encodeURIComponent(program.key)}&label=main HTTP/1.1\r\n` +
        `Host: 127.0.0.1:${program.port}\r\n\r\n`,
    );
  });
}

// Connections that each send one byte of a head a second, and come again when closed.
function slow_senders(port, count) {
  const head = `GET / HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n\r\n`;
  const sockets = [];
  let reconnects = 0;
  let stopping = false;
  const open = (i) => {
    const socket = net.connect(port, '127.0.0.1');
    let sent = 0;
    const timer = setInterval(() => socket.write(head[sent++ % head.length]), 1000);
    socket.on('error', () => {});
    socket.on('close', () => {
      clearInterval(timer);
      if (stopping) return;
      reconnects++;
      open(i);
    });
    sockets[i] = socket;
  };
  for (let i = 0; i < count; i++) open(i);
  return {
    reconnects: () => reconnects,
    stop() {
      stopping = true;
      for (const socket of sockets) socket.destroy();
    },
  };
}

const program = await start_program();
try {
  let opened = 0;
  for (let i = 0; i < streams; i++) opened += (await open_and_close_stream(program)) ? 1 : 0;
  const sent = performance.now();
  const answer = await program.invoke('engine_status');
  const waited = performance.now() - sent;
  console.log(`${opened} of ${streams} event streams opened and closed; then a command answered ` +
    `${answer.status} in ${ms(waited)}`);

  const window_stream = await program.listen();
  await program.invoke('engine_status');  // the window's kept-alive connection, open before the senders
  const attack = slow_senders(program.port, senders);
  const waits = [];
  let unanswered = 0;
  const until = performance.now() + seconds * 1000;
  while (performance.now() < until) {
    await pause(500);
    const asked = performance.now();
    const reply = await Promise.race([program.invoke('engine_status'), pause(60_000).then(() => null)]);
    if (reply?.status === 200) waits.push(performance.now() - asked);
    else unanswered++;
  }
  attack.stop();
  window_stream.close();
  const sorted = [...waits].sort((a, b) => a - b);
  console.log(`window-like client with ${senders} slow senders (${attack.reconnects()} reconnections) over ` +
    `${seconds} s: longest wait ${ms(sorted.at(-1) ?? NaN)}, median ${ms(sorted[Math.floor(sorted.length / 2)] ?? NaN)} ` +
    `over ${waits.length} commands` + (unanswered ? `, ${unanswered} unanswered` : ''));
} finally {
  await program.dispose();
}
