// Ending the program while a display mode is on trial puts the previous mode back.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { display_world, native, panel, shown, square } from './display_world.mjs';
import { start_program } from './program.mjs';

test('SIGTERM with a trial pending puts the previous mode back', async () => {
  const program = await start_program({ world: display_world });
  try {
    await program.call('display_try', { device: panel, setting: square });
    await program.screen_when('the trial on the screen', (s) => shown(s).mode.width === 1280);
    program.signal('SIGTERM');
    assert.equal(await program.exit_code(), 0);
    assert.deepEqual(shown(program.screen()), { device: panel, mode: native, stretch: false, hdr: false, stored: true });
  } finally {
    await program.dispose();
  }
});
