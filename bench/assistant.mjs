// The assistant's reading of one message: understanding it (parseRequest) and recognising its
// game (recognizeGame), timed together per message over the known example requests and a
// generated set. The very first message after loading also pays for compiling the word tests,
// so it is timed on its own; a warm-up on other generated messages follows, then each set is
// read once with its new words not yet in the typo cache, and again.
//
// Then one whole reply (composeAnswer: understanding, recognition, the look change and the
// answer), timed per message through conversations: the golden dialogues and generated ones,
// each turn answered with the memory the turns before it left, as the Ask page does.
//
//   node bench/assistant.mjs          (after `npm ci` in ui/)
//
// It also builds the assistant as the page would ship it (minified, one chunk) and prints that
// chunk's size compressed with Brotli at the highest quality, as `brotli -c` does, beside the
// page's main module from ui/dist/assets when `npm run build` has written it.
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const ui = join(here, '..', 'ui');
const { build } = await import(pathToFileURL(createRequire(join(ui, 'package.json')).resolve('vite')).href);

async function bundle(entry, minify) {
  const result = await build({
    root: ui,
    configFile: false,
    logLevel: 'silent',
    build: { write: false, minify, target: 'es2022', lib: { entry, formats: ['es'], fileName: 'bundle' } },
  });
  return (Array.isArray(result) ? result[0] : result).output.find((chunk) => chunk.type === 'chunk').code;
}

const brotli = (code) =>
  brotliCompressSync(Buffer.from(code), { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (bytes) => `${bytes} bytes (${(bytes / 1024).toFixed(1)} KiB)`;

function percentile(samples, p) {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

function report(what, samples) {
  const ms = (value) => `${value.toFixed(3)} ms`;
  console.log(`${what}: median ${ms(percentile(samples, 50))}, p99 ${ms(percentile(samples, 99))}, `
    + `max ${ms(Math.max(...samples))} over ${samples.length} messages`);
}

const folder = mkdtempSync(join(tmpdir(), 'assistant-bench-'));
try {
  const file = join(folder, 'assistant.mjs');
  writeFileSync(file, await bundle(join(here, 'assistant-entry.ts'), false));
  const {
    parseRequest, recognizeGame, composeAnswer, EXAMPLE_MESSAGES, generatedMessages, context, converse,
    LOCAL_GAMES, generatedConversations, DIALOGUES,
  } = await import(pathToFileURL(file).href);

  const local = [
    { name: 'ELDEN RING', exe: 'eldenring.exe' },
    { name: 'Counter-Strike 2', exe: 'cs2.exe' },
    { name: 'Hollow Tree Valley', exe: 'htv.exe' },
    { name: 'Stardew Valley', exe: 'stardew valley.exe' },
  ];
  const read = (message) => {
    const sent = performance.now();
    parseRequest(message);
    recognizeGame(message, local);
    return performance.now() - sent;
  };
  console.log(`first message after loading: ${read('its way too dark at night').toFixed(3)} ms`);
  generatedMessages(2000, 1).forEach(read);
  const examples = [...EXAMPLE_MESSAGES];
  report('example requests, first reading', examples.map(read));
  report('example requests, read again (20 rounds)', Array.from({ length: 20 }, () => examples.map(read)).flat());
  const generated = generatedMessages(5000, 99);
  report('generated messages, first reading', generated.map(read));
  report('generated messages, read again', generated.map(read));

  const ctx = context(LOCAL_GAMES);
  const replies = (conversations) => {
    const samples = [];
    const timed = (...args) => {
      const sent = performance.now();
      const reply = composeAnswer(...args);
      samples.push(performance.now() - sent);
      return reply;
    };
    for (const messages of conversations) converse(messages, ctx, timed);
    return samples;
  };
  replies(generatedConversations(300, 1));
  const dialogues = DIALOGUES.map((d) => d.messages);
  report('whole replies, golden dialogues (20 rounds)', replies(Array.from({ length: 20 }, () => dialogues).flat()));
  report('whole replies, generated conversations', replies(generatedConversations(2000, 99)));

  const chunk = await bundle(join(ui, 'src', 'assistant', 'index.ts'), true);
  console.log(`assistant chunk: ${kb(chunk.length)} minified, ${kb(brotli(chunk))} Brotli`);
  const assets = join(ui, 'dist', 'assets');
  const main = existsSync(assets) && readdirSync(assets).find((name) => /^index-.*\.js$/.test(name));
  if (main) {
    const code = readFileSync(join(assets, main));
    console.log(`main module ${main}: ${kb(code.length)}, ${kb(brotli(code))} Brotli`);
  } else {
    console.log('main module: none yet (run `npm run build` in ui/ first)');
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
