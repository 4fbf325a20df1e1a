// A display mode kept within its 15 seconds stays, stored; HDR switches at once.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { display_world, panel, shown, square } from './display_world.mjs';
import { start_program } from './program.mjs';

let program;
before(async () => (program = await start_program({ world: display_world })));
after(() => program?.dispose());

test('a kept trial stays and is stored, also after its 15 seconds', async () => {
  const events = await program.listen();
  const trial = await program.call('display_try', { device: panel, setting: square });
  assert.equal(await program.call('display_keep', { token: trial.token }), 'kept');
  const kept = await program.screen_when('the kept mode stored', (s) => shown(s).stored && shown(s).mode.width === 1280);
  assert.equal(shown(kept).stretch, true);

  await new Promise((done) => setTimeout(done, 16_000));
  assert.equal(shown(program.screen()).mode.width, 1280);
  assert.deepEqual(
    events.received.filter((event) => event.name === 'display-reverted'),
    [],
  );
  events.close();
});

test('HDR switches on at once, and an unknown display is not connected', async () => {
  assert.equal(await program.call('display_set_hdr', { device: panel, on: true }), null);
  await program.screen_when('HDR on', (s) => shown(s).hdr === true);
  const answer = await program.invoke('display_set_hdr', { device: '\\\\.\\display1', on: true });
  assert.equal(answer.status, 400);
  assert.equal(answer.value, "That display isn't connected any more.");
});
