// The page host under connections that open and then say nothing: what they cost the
// program (threads, resident memory, CPU) and how long a client that asks waits for its
// answer meanwhile.
//
//   BRIVEL_EXE=build/linux/brivel-hueloft node bench/page_host_quiet_sockets.mjs [sockets] [seconds]
//
// The program starts on its default test world; 2,000 quiet connections (unless given) are
// opened one after another, then for `seconds` (10 unless given) the program is left alone
// while its CPU time is read from /proc. Last, 200 page requests and 200 commands are timed,
// each page on a connection of its own (as a browser opening the window), the commands over
// one kept-alive connection (as the page sends them).
import net from 'node:net';
import { readdirSync, readFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';

import { start_program } from '../tests/e2e/program.mjs';

const sockets = Number(process.argv[2] ?? 2000);
const seconds = Number(process.argv[3] ?? 10);
const asks = 200;

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

function threads(pid) {
  return readdirSync(`/proc/${pid}/task`).length;
}

function resident_mb(pid) {
  const kb = Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/^VmRSS:\s+(\d+) kB/m)[1]);
  return kb / 1024;
}

// Seconds on the CPU and wake-ups so far, of the whole process and of the page host's
// threads (those named page-host*) alone.
function cpu_and_wakeups(pid) {
  const total = { cpu: 0, wakeups: 0 };
  const host = { cpu: 0, wakeups: 0 };
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      const dir = `/proc/${pid}/task/${tid}`;
      const cpu = Number(readFileSync(`${dir}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
      const wakeups = Number(readFileSync(`${dir}/status`, 'utf8').match(/^voluntary_ctxt_switches:\s+(\d+)/m)[1]);
      for (const sum of readFileSync(`${dir}/comm`, 'utf8').startsWith('page-host') ? [total, host] : [total]) {
        sum.cpu += cpu;
        sum.wakeups += wakeups;
      }
    } catch {
      // the thread ended while it was being read
    }
  }
  return { total, host };
}

function quiet_connection(port) {
  return new Promise((open) => {
    const socket = net.connect(port, '127.0.0.1', () => open(socket));
    socket.on('error', () => {});
  });
}

// One GET of the page on a fresh connection; resolves when the whole answer is in, or
// with null when the connection ends without one.
function ask_page(port) {
  return new Promise((done) => {
    const socket = net.connect(port, '127.0.0.1');
    let text = '';
    socket.setEncoding('latin1');
    socket.on('data', (chunk) => {
      text += chunk;
      const head_end = text.indexOf('\r\n\r\n');
      const length = text.match(/\r\ncontent-length: (\d+)\r\n/i);
      if (head_end !== -1 && length && text.length >= head_end + 4 + Number(length[1])) {
        socket.destroy();
        done(text.startsWith('HTTP/1.1 200 ') ? text : null);
      }
    });
    socket.on('close', () => done(null));
    socket.on('error', () => done(null));
    socket.write(`GET / HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n\r\n`);
  });
}

function percentile(samples, p) {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

function report(what, samples, failed) {
  const ms = (value) => `${value.toFixed(2)} ms`;
  console.log(`${what}: median ${ms(percentile(samples, 50))}, p99 ${ms(percentile(samples, 99))}, ` +
    `max ${ms(Math.max(...samples))} over ${samples.length} answered` + (failed ? `, ${failed} unanswered` : ''));
}

const program = await start_program();
const quiet = [];
try {
  const pid = program.pid;
  console.log(`at rest: ${threads(pid)} threads, ${resident_mb(pid).toFixed(1)} MB resident`);

  for (let i = 0; i < sockets; i++) quiet.push(await quiet_connection(program.port));
  await pause(1000);
  const before = cpu_and_wakeups(pid);
  const started = performance.now();
  await pause(seconds * 1000);
  const after = cpu_and_wakeups(pid);
  const elapsed = (performance.now() - started) / 1000;
  const rate = (which) =>
    `${((100 * (after[which].cpu - before[which].cpu)) / elapsed).toFixed(2)} % of one core, ` +
    `${((after[which].wakeups - before[which].wakeups) / elapsed).toFixed(1)} wake-ups/s`;
  const still_open = quiet.filter((s) => s.readyState === 'open').length;
  console.log(`${sockets} quiet connections (${still_open} still open on the client's side): ` +
    `${threads(pid)} threads, ${resident_mb(pid).toFixed(1)} MB resident`);
  console.log(`  over ${seconds} s: the program ${rate('total')}; the page host's threads ${rate('host')}`);

  const pages = [];
  let unanswered = 0;
  for (let i = 0; i < asks; i++) {
    const sent = performance.now();
    if (await ask_page(program.port)) pages.push(performance.now() - sent);
    else unanswered++;
  }
  report('page on a new connection', pages, unanswered);

  const commands = [];
  for (let i = 0; i < asks; i++) {
    const sent = performance.now();
    const answer = await program.invoke('engine_status');
    if (answer.status === 200) commands.push(performance.now() - sent);
  }
  report('engine_status on a kept connection', commands, asks - commands.length);
} finally {
  for (const socket of quiet) socket.destroy();
  await program.dispose();
}
