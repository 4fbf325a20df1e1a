import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';
import { themeTokens } from './build/themeTokens';

export default defineConfig({
  plugins: [react(), themeTokens()],
  // The page is served from the root of its own address space, and any unknown path
  // falls back to index.html, so asset addresses must not be relative.
  base: '/',
  server: { host: '127.0.0.1', port: 1420, strictPort: true },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    // The logo is a file of its own (page icon and brand mark), not inlined into the code.
    assetsInlineLimit: 0,
    // The web view supports module preloading natively.
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
  },
  test: {
    include: ['tests/unit/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
    setupFiles: ['tests/unit/setup.ts'],
    restoreMocks: true,
  },
});
