// The pages on the real program, through its page host: the built page in the machine's
// Chromium, driving build/linux/brivel-hueloft (or BRIVEL_EXE) with this page embedded.
// `make e2e-test` runs them once the program is built.
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['tests/core/**/*.test.ts'],
    environment: 'node',
    testTimeout: 20_000,
    hookTimeout: 30_000,
    // The program answers through its own threads and the page through Chromium's, both
    // slower on a busy machine: a poll for what they show waits this long before it fails.
    expect: { poll: { timeout: 10_000 } },
  },
});
