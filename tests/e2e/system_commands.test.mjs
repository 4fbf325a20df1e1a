// The system services of the real program on the simulated machine: the programs open on
// its desktop, starting with Windows, and unlocking the full gamma range.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { start_program } from './program.mjs';

describe('system services', () => {
  let program;
  before(async () => (program = await start_program()));
  after(() => program?.dispose());

  test('running_apps lists the desktop programs by exe name, leaving out the shell and the program itself', async () => {
    const answer = await program.invoke('running_apps');
    assert.equal(answer.status, 200);
    assert.equal(
      answer.text,
      '[{"exe":"paperleaf.exe","title":"Paperleaf - notes.txt"},{"exe":"skyreach.exe","title":"Skyreach"}]',
    );
  });

  test('autostart_set answers the state it reads back, and autostart_get agrees', async () => {
    assert.equal((await program.invoke('autostart_get')).value, false);
    assert.equal((await program.invoke('autostart_set', { on: true })).value, true);
    assert.equal((await program.invoke('autostart_get')).value, true);
    assert.equal((await program.invoke('autostart_set', { on: false })).value, false);
    assert.equal((await program.invoke('autostart_set', { on: false })).value, false);
    assert.equal((await program.invoke('autostart_get')).value, false);
  });

  test('gamma_range_unlock runs the registry tool, logs it once and answers the value read again', async () => {
    assert.equal((await program.invoke('gamma_range_get')).value, false);
    const unlocked = await program.invoke('gamma_range_unlock');
    assert.equal(unlocked.status, 200);
    assert.equal(unlocked.value, true);
    assert.equal((await program.invoke('gamma_range_get')).value, true);
    const log = readFileSync(join(program.data_dir, 'logs', 'brivel-hueloft.log'), 'utf8');
    assert.equal(log.split('\n').filter((line) => line.endsWith(' gamma range unlocked (GdiIcmGammaRange = 256)')).length, 1);
  });
});
