// Builds the small host page into test-output/host, the way the page itself is built.
import react from '@vitejs/plugin-react';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import { themeTokens } from '../../../build/themeTokens';
import { outputDir } from '../browser';

export async function buildHost(): Promise<string> {
  const outDir = join(outputDir(), 'host');
  await build({
    configFile: false,
    root: fileURLToPath(new URL('.', import.meta.url)),
    base: '/',
    logLevel: 'warn',
    plugins: [react(), themeTokens()],
    build: { outDir, emptyOutDir: true, target: 'es2022', reportCompressedSize: false },
  });
  return outDir;
}
