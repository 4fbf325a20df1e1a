// The in-browser thumbnail benchmark: builds bench.ts with the page's own build tool,
// serves it on loopback and times it in the machine's Chromium. Run from ui/:
//   node bench/thumbnails/run.mjs [rounds]
// Prints the median time per thumbnail at 192 × 108, cold and cached (goals: < 4 ms, < 1 ms).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build } from 'vite';

const root = fileURLToPath(new URL('.', import.meta.url));
const outDir = fileURLToPath(new URL('../../test-output/bench-thumbnails', import.meta.url));
const rounds = Number(process.argv[2] ?? 40);

await build({ configFile: false, root, base: '/', logLevel: 'warn', build: { outDir, emptyOutDir: true, target: 'es2022' } });

const types = { '.html': 'text/html', '.js': 'text/javascript' };
const server = createServer(async (req, res) => {
  const path = new URL(req.url ?? '/', 'http://127.0.0.1').pathname;
  const file = join(outDir, path === '/' ? 'index.html' : path);
  try {
    const data = await readFile(file);
    res.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    res.end(data);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));

const args = ['--headless', '--disable-gpu'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args });
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => 'runBench' in window);
  const result = await page.evaluate((n) => window.runBench(n), rounds);
  console.log(`thumbnails 192x108, ${result.thumbnails} per case: cold median ${result.coldMs.toFixed(3)} ms, cached median ${result.cachedMs.toFixed(3)} ms`);
} finally {
  await browser.close();
  server.close();
}
