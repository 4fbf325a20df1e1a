// The installed-games scan of the real program, on simulated drives made of the launcher
// fixture's folders.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { start_program } from './program.mjs';

const fixture = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'games', 'fixtures', 'launchers');

// The fixture's roots become the drives' own, C: and D:; they hold no backslash to double.
const put_roots = (text) => text.replaceAll('{C}', 'C:').replaceAll('{D}', 'D:').replaceAll('{d}', 'd:');

function copy_drive(from, to) {
  cpSync(from, to, { recursive: true });
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else writeFileSync(path, put_roots(readFileSync(path, 'latin1')), 'latin1');
    }
  };
  walk(to);
}

describe('installed_games on the launcher fixture', () => {
  let program;
  let drives;
  before(async () => {
    drives = mkdtempSync(join(tmpdir(), 'brivel-drives-'));
    copy_drive(join(fixture, 'c'), join(drives, 'c'));
    copy_drive(join(fixture, 'd'), join(drives, 'd'));
    const { registry } = JSON.parse(put_roots(readFileSync(join(fixture, 'registry.json'), 'utf8')));
    program = await start_program({
      world: { displays: [{ device: '\\\\.\\DISPLAY1' }], drives: { 'C:': join(drives, 'c'), 'D:': join(drives, 'd') }, registry },
    });
  });
  after(async () => {
    await program?.dispose();
    rmSync(drives, { recursive: true, force: true });
  });

  test('answers every game once, in the order of the name keys', async () => {
    const answer = await program.invoke('installed_games');
    assert.equal(answer.status, 200);
    // Compact, each game's members in the order name, store, exe, as found.json has them.
    assert.equal(answer.text, JSON.stringify(JSON.parse(readFileSync(join(fixture, 'found.json'), 'utf8'))));
  });

  test('scans anew at every call, and answers other commands meanwhile', async () => {
    const [first, state, second] = await Promise.all([
      program.invoke('installed_games'),
      program.invoke('state_get'),
      program.invoke('installed_games'),
    ]);
    assert.equal(state.status, 200);
    assert.equal(first.text, second.text);
    assert.equal(first.value.length, 16);
  });
});

describe('installed_games on other machines', () => {
  test('a machine without drives or launchers has no games', async () => {
    const program = await start_program();
    try {
      assert.deepEqual(await program.call('installed_games'), []);
    } finally {
      await program.dispose();
    }
  });

  test('a world file whose drives are wrong answers why', async () => {
    const program = await start_program({ world: { drives: { 'CD:': '/' } } });
    try {
      const answer = await program.invoke('installed_games');
      assert.equal(answer.status, 400);
      assert.match(answer.value, /world\.json: drives: "CD:" is no drive letter such as "C:"$/);
    } finally {
      await program.dispose();
    }
  });
});
