// Start-up time of the real program on a simulated machine: from the moment the process is
// started to its address line on standard output, and to the first look on the simulated
// screen (the screen file's colour effect set for the first time).
//
//   BRIVEL_EXE=build/linux/brivel-hueloft node bench/startup.mjs [runs]
//
// Each run starts the program in a fresh data folder (so config.json is missing, as on a
// first start), waits for both moments, then ends it with SIGTERM and waits for it to end.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, watch, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const exe = process.env.BRIVEL_EXE ?? join(repo, 'build', 'linux', 'brivel-hueloft');
const runs = Number(process.argv[2] ?? 30);
const patience_ms = 10_000;

const world = {
  displays: [{ device: '\\\\.\\DISPLAY1' }, { device: '\\\\.\\DISPLAY2', gamma: 1.1 }],
  nvidia: { displays: [{ name: '\\\\.\\DISPLAY2', min: 0, max: 63, level: 0 }] },
};

function first_look_shown(screen_file) {
  try {
    return JSON.parse(readFileSync(screen_file, 'utf8')).colorEffect !== null;
  } catch {
    return false;  // not written yet, or caught between the write and the rename
  }
}

async function one_run() {
  const folder = mkdtempSync(join(tmpdir(), 'brivel-bench-'));
  const screen_file = join(folder, 'screen.json');
  writeFileSync(join(folder, 'world.json'), JSON.stringify(world));
  try {
    const started = performance.now();
    const child = spawn(exe, [], {
      env: {
        PATH: process.env.PATH,
        HOME: folder,
        APPDATA: join(folder, 'appdata'),
        XDG_CONFIG_HOME: join(folder, 'xdg'),
        BRIVEL_BROWSER: 'none',
        BRIVEL_SIM_WORLD: join(folder, 'world.json'),
        BRIVEL_SIM_SCREEN: screen_file,
      },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    const ended = new Promise((done) => child.on('exit', done));

    const address = new Promise((found) => {
      let output = '';
      child.stdout.on('data', (chunk) => {
        output += chunk;
        if (/^Brivel Hueloft: http:\/\/127\.0\.0\.1:\d+\/$/m.test(output)) found(performance.now() - started);
      });
    });
    // The screen file is replaced by a rename at every change: the folder's events say when.
    const look = new Promise((found) => {
      const check = () => {
        if (!first_look_shown(screen_file)) return false;
        found(performance.now() - started);
        return true;
      };
      const watcher = watch(folder, () => check() && watcher.close());
      if (check()) watcher.close();
    });
    const timeout = new Promise((_, failed) =>
      setTimeout(() => failed(new Error(`no start within ${patience_ms} ms`)), patience_ms).unref(),
    );
    const [to_address, to_look] = await Promise.race([Promise.all([address, look]), timeout]);
    child.kill('SIGTERM');
    await ended;
    return { to_address, to_look };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function percentile(samples, p) {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

function report(what, samples) {
  const ms = (value) => `${value.toFixed(1)} ms`;
  console.log(`${what}: median ${ms(percentile(samples, 50))}, p90 ${ms(percentile(samples, 90))}, ` +
    `min ${ms(Math.min(...samples))}, max ${ms(Math.max(...samples))} over ${samples.length} starts`);
}

await one_run();  // the first start also warms the disk cache
const results = [];
for (let i = 0; i < runs; ++i) results.push(await one_run());
report('process start to address line', results.map((r) => r.to_address));
report('process start to first look on the screen', results.map((r) => r.to_look));
