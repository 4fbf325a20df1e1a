// A display mode on trial in the real program: changed at once, and back by itself after
// 15 seconds with "display-reverted".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { display_world, native, panel, shown, square, within } from './display_world.mjs';
import { start_program } from './program.mjs';

let program;
before(async () => (program = await start_program({ world: display_world })));
after(() => program?.dispose());

test('display_list lists the world primary first, with its modes and HDR', async () => {
  const answer = await program.invoke('display_list');
  const start = `[{"device":${JSON.stringify(panel)},"name":"Gaming Monitor 27","primary":true,"current":`;
  assert.ok(answer.text.startsWith(start), answer.text);
  const [first, second] = answer.value;
  assert.equal(first.device, panel);
  assert.equal(first.name, 'Gaming Monitor 27');
  assert.deepEqual(first.current, { mode: { width: 2560, height: 1440, hz: 165 }, stretch: false });
  assert.deepEqual(
    first.modes.map(({ width, height, hz }) => `${width}x${height}@${hz}`),
    ['2560x1440@165', '2560x1440@60', '1920x1080@60', '1280x1024@60'],
  );
  assert.deepEqual(first.stretched, [{ width: 1280, height: 1024, hz: 60 }]);
  assert.deepEqual(first.hdr, { supported: true, enabled: false });
  assert.equal(second.hdr, null);
});

test('a trial changes the mode at once and undoes it after 15 seconds', async () => {
  const events = await program.listen();
  const started = Date.now();
  const answer = await program.invoke('display_try', { device: panel, setting: square });
  assert.equal(answer.status, 200, answer.text);
  // The answer keeps the order in which the program wrote it: the token leads.
  assert.deepEqual(Object.keys(JSON.parse(answer.text)), ['token', 'device', 'previous', 'applied', 'seconds']);
  const trial = answer.value;
  assert.equal(trial.token, 2);
  assert.equal(trial.seconds, 15);
  const changed = await program.screen_when('the trial on the screen', (s) => shown(s).mode.width === 1280);
  assert.deepEqual(shown(changed), {
    device: panel,
    mode: { width: 1280, height: 1024, bits: 32, hz: 60 },
    stretch: true,
    hdr: false,
    stored: false,
  });

  const reverted = await within(25_000, 'display-reverted', () =>
    events.received.find((event) => event.name === 'display-reverted'),
  );
  assert.ok(Date.now() - started >= 14_500, `reverted after ${Date.now() - started} ms`);
  assert.deepEqual(JSON.parse(reverted.data), trial);
  const back = await program.screen_when('the previous mode back', (s) => shown(s).mode.width === 2560);
  assert.deepEqual(shown(back), { device: panel, mode: native, stretch: false, hdr: false, stored: true });
  assert.equal(await program.call('display_revert', { token: 2 }), 'timedOut');
  events.close();
});
