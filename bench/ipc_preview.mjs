// preview_look over the page host, as a slider drag sends it: 1,000 calls on loopback, one
// at a time, each with a look of its own.
//
//   BRIVEL_EXE=build/linux/brivel-hueloft node bench/ipc_preview.mjs
//
// Two runs over the same looks. The first times the round trip alone (request sent to
// answer read). The second watches the simulated screen file while each call is under way
// and times the request to the last write that the call caused, taken as the last change
// seen before the screen has been quiet for a while.
import { readFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';

import { start_program } from '../tests/e2e/program.mjs';

const calls = 1000;
const quiet_ms = 20;

// Neighbours always differ, so every call has something to show.
const looks = Array.from({ length: calls }, (_, i) => ({
  saturation: 50 + (i % 250),
  contrast: 60 + ((i * 7) % 90),
  gamma: 60 + ((i * 13) % 180),
  brightness: (i % 101) - 50,
}));

function percentile(samples, p) {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

function report(what, samples) {
  const ms = (value) => `${value.toFixed(3)} ms`;
  console.log(`${what}: median ${ms(percentile(samples, 50))}, p99 ${ms(percentile(samples, 99))}, ` +
    `max ${ms(Math.max(...samples))} over ${samples.length} calls`);
}

const program = await start_program();
try {
  const read_screen = () => readFileSync(program.screen_file, 'utf8');
  const in_front = await program.foreground();
  const { ownExe } = await program.call('app_info');

  // A few calls first, so that connections and caches are warm.
  for (const look of looks.slice(0, 20)) await program.call('preview_look', { look });

  const round_trips = [];
  for (const look of looks) {
    const sent = performance.now();
    await program.call('preview_look', { look });
    round_trips.push(performance.now() - sent);
  }
  report('round trip', round_trips);

  if (in_front !== ownExe) {
    console.log(`screen: not measured; a preview shows only while the program's own window is in front, ` +
      `and the simulated desktop has ${in_front} in front`);
  } else {
    const to_last_write = [];
    let shown = read_screen();
    for (const look of looks) {
      const sent = performance.now();
      let answered = false;
      const answer = program.call('preview_look', { look }).then(() => (answered = true));
      let last_change;
      for (;;) {
        await new Promise((next) => setImmediate(next));
        const now = read_screen();
        if (now !== shown) {
          shown = now;
          last_change = performance.now();
        }
        if (answered && last_change !== undefined && performance.now() - last_change > quiet_ms) break;
        if (performance.now() - sent > 5_000) throw new Error('the screen did not change within 5 s');
      }
      await answer;
      to_last_write.push(last_change - sent);
    }
    report('request to last screen write', to_last_write);
  }
  await program.call('app_quit');
  await program.exit_code();
} finally {
  await program.dispose();
}
