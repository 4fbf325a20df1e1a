// What the program costs while it sits in the tray: CPU time and wake-ups per thread, and
// resident memory.
//
//   BRIVEL_EXE=build/linux/brivel-hueloft node bench/idle.mjs [seconds]
//
// Two runs, each over `seconds` (60 unless given) of idling with no page open:
// 1. the default desktop, as `make run` starts it (no world file, default settings);
// 2. a machine with four displays, after 10,000 previews through the page host, as a slider
//    drag sends them; resident memory is read along the way, so that growth shows.
// CPU time is read from each thread's schedstat (nanoseconds on the CPU) and wake-ups from
// its voluntary and non-voluntary context switches, both under /proc/<pid>/task/.
import { readdirSync, readFileSync } from 'node:fs';

import { start_program } from '../tests/e2e/program.mjs';

const seconds = Number(process.argv[2] ?? 60);
const settle_ms = 3_000;
const previews = 10_000;

const four_displays = {
  displays: [1, 2, 3, 4].map((n) => ({ device: `\\\\.\\DISPLAY${n}`, gamma: 1 + n / 20 })),
  nvidia: { displays: [{ name: '\\\\.\\DISPLAY2', min: 0, max: 63, level: 0 }] },
};

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Each thread's name, nanoseconds on the CPU and context switches so far.
function threads(pid) {
  const seen = new Map();
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      const dir = `/proc/${pid}/task/${tid}`;
      const status = readFileSync(`${dir}/status`, 'utf8');
      const switches = (name) => Number(status.match(new RegExp(`^${name}:\\s+(\\d+)`, 'm'))[1]);
      seen.set(tid, {
        name: readFileSync(`${dir}/comm`, 'utf8').trim(),
        cpu_ns: Number(readFileSync(`${dir}/schedstat`, 'utf8').split(' ')[0]),
        switches: switches('voluntary_ctxt_switches') + switches('nonvoluntary_ctxt_switches'),
      });
    } catch {
      // The thread ended between the listing and the read.
    }
  }
  return seen;
}

function resident_kb(pid) {
  return Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/^VmRSS:\s+(\d+) kB/m)[1]);
}

const mb = (kb) => `${(kb / 1024).toFixed(1)} MB`;

async function measure_idle(what, pid) {
  await pause(settle_ms);
  const before = threads(pid);
  const started = process.hrtime.bigint();
  await pause(seconds * 1000);
  const after = threads(pid);
  const elapsed_s = Number(process.hrtime.bigint() - started) / 1e9;

  console.log(`${what}: idle over ${elapsed_s.toFixed(1)} s, resident ${mb(resident_kb(pid))}`);
  const rows = [];
  for (const [tid, now] of after) {
    const then = before.get(tid) ?? { cpu_ns: 0, switches: 0 };
    rows.push({
      thread: `${now.name} (${tid})`,
      cpu: (100 * (now.cpu_ns - then.cpu_ns)) / 1e9 / elapsed_s,
      wakeups: (now.switches - then.switches) / elapsed_s,
    });
  }
  rows.sort((a, b) => b.cpu - a.cpu || b.wakeups - a.wakeups);
  const total = rows.reduce((sum, row) => ({ cpu: sum.cpu + row.cpu, wakeups: sum.wakeups + row.wakeups }), {
    cpu: 0,
    wakeups: 0,
  });
  // CPU time per wake-up shows how much of a thread's cost is only the waking: on a busy or
  // virtual machine a thread that does nothing but sleep 16 ms at a time costs tens of µs a pass.
  for (const row of [...rows, { thread: 'all threads', ...total }]) {
    const per_wakeup = row.wakeups > 0 ? `${((row.cpu * 1e4) / row.wakeups).toFixed(1).padStart(6)} µs each` : '';
    console.log(`  ${row.thread.padEnd(24)} ${row.cpu.toFixed(3).padStart(7)} % of a core ` +
      `${row.wakeups.toFixed(1).padStart(7)} wake-ups/s ${per_wakeup}`);
  }
}

async function on_the_default_desktop() {
  const program = await start_program({ world: null });
  try {
    await measure_idle('default desktop', program.pid);
    await program.call('app_quit');
    await program.exit_code();
  } finally {
    await program.dispose();
  }
}

async function after_previews() {
  const program = await start_program({ world: four_displays });
  try {
    const { pid } = program;
    await program.foreground();
    const memory = [[0, resident_kb(pid)]];
    for (let i = 1; i <= previews; ++i) {
      const look = { saturation: 50 + (i % 250), contrast: 60 + ((i * 7) % 90), gamma: 60 + ((i * 13) % 180) };
      await program.call('preview_look', { look });
      if (i % (previews / 4) === 0) memory.push([i, resident_kb(pid)]);
    }
    await program.screen_when('the last preview on four displays', (screen) =>
      screen.displays.length === 4 && screen.colorEffect !== null);
    console.log(`resident memory after previews: ${memory.map(([n, kb]) => `${n}: ${mb(kb)}`).join(', ')}`);
    await measure_idle(`four displays after ${previews} previews`, pid);
    await program.call('app_quit');
    await program.exit_code();
  } finally {
    await program.dispose();
  }
}

await on_the_default_desktop();
await after_previews();
