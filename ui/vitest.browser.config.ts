// The browser tests: the built page in the machine's Chromium, driven by playwright-core.
// They build nothing; `npm run build` must have written dist/ first.
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    testTimeout: 20_000,
    hookTimeout: 30_000,
  },
});
