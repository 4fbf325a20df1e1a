// The browser tests: the built page in the machine's Chromium, driven by playwright-core.
// They build nothing; `npm run build` must have written dist/ first.
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    testTimeout: 20_000,
    hookTimeout: 30_000,
    // Each file runs a Chromium of its own; a few at a time keep a shared machine responsive.
    maxWorkers: 4,
  },
});
