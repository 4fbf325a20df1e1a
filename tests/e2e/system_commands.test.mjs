// The system services of the real program on the simulated machine: the programs open on
// its desktop, starting with Windows, and unlocking the full gamma range.
import assert from 'node:assert/strict';
import { realpathSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { exe, start_program, until } from './program.mjs';

const run_key = 'Software\\Microsoft\\Windows\\CurrentVersion\\Run';
const icm_key = 'SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ICM';
const unlocked_line = ' gamma range unlocked (GdiIcmGammaRange = 256)';

// A desktop with a window of every kind the list leaves out or keeps.
const scripted_desktop = {
  programs: [
    { pid: 1260, image: 'C:\\Windows\\Explorer.EXE' },
    { pid: 5120, image: 'C:\\Program Files\\Brivel Hueloft\\brivel-hueloft.exe' },
    { pid: 2000, image: 'C:\\Program Files\\Google\\Chrome\\chrome.exe' },
    { pid: 3000, image: 'C:\\Tools\\a1.exe' },
    { pid: 3001, image: 'C:\\Tools\\a.exe' },
    { pid: 3002, image: 'C:\\Tools\\explorer2.exe' },
    { pid: 3003, image: 'C:\\Tools\\quiet.exe' },
    { pid: 4000, image: 'C:\\Windows\\System32\\protected.exe', readable: false },
  ],
  windows: [
    { handle: 0x100, pid: 1260, class: 'Progman', title: 'Program Manager' },
    { handle: 0x200, pid: 5120, title: 'Brivel Hueloft' },
    { handle: 0x300, pid: 2000, title: 'New Tab' },
    { handle: 0x301, pid: 2000, title: 'Downloads' },
    { handle: 0x400, pid: 3000, title: '  Game  ' },
    { handle: 0x401, pid: 3001, title: 'A' },
    { handle: 0x402, pid: 3002, title: 'Not the shell' },
    { handle: 0x403, pid: 3003, title: '   ' },
    { handle: 0x404, pid: 3003, title: 'Hidden', visible: false },
    { handle: 0x405, pid: 3003, title: 'Owned', owner: 0x401 },
    { handle: 0x406, pid: 3003 },
    { handle: 0x500, pid: 4000, title: 'Protected' },
    { handle: 0x600, pid: 9999, title: 'Gone' },
  ],
};

describe('running apps', () => {
  test('lists the plausible desktop by exe name, leaving out the shell and the program itself', async () => {
    const program = await start_program();
    try {
      const answer = await program.invoke('running_apps');
      assert.equal(answer.status, 200);
      assert.equal(
        answer.text,
        '[{"exe":"paperleaf.exe","title":"Paperleaf - notes.txt"},{"exe":"skyreach.exe","title":"Skyreach"}]',
      );
    } finally {
      await program.dispose();
    }
  });

  test('lists a scripted desktop: one entry per exe, in byte order, only visible unowned titled windows', async () => {
    const program = await start_program({ world: scripted_desktop });
    try {
      const answer = await program.invoke('running_apps');
      assert.equal(answer.status, 200);
      assert.equal(
        answer.text,
        '[{"exe":"a.exe","title":"A"},{"exe":"a1.exe","title":"  Game  "},{"exe":"chrome.exe","title":"New Tab"},' +
          '{"exe":"explorer2.exe","title":"Not the shell"},{"exe":"protected.exe","title":"Protected"}]',
      );
      // A program started while it runs is listed at the next call.
      program.input({ program: { pid: 3100, image: 'D:\\Games\\Zed.exe' }, window: { handle: 0x700, pid: 3100, title: 'Zed' } });
      const later = await until('the new program listed', async () => {
        const { value } = await program.invoke('running_apps');
        return value.some((entry) => entry.exe === 'zed.exe') ? value : undefined;
      });
      assert.deepEqual(later.at(-1), { exe: 'zed.exe', title: 'Zed' });
    } finally {
      await program.dispose();
    }
  });
});

describe('autostart', () => {
  let program;
  before(async () => (program = await start_program()));
  after(() => program?.dispose());

  test('autostart_set answers the state it reads back, and the Run value shows outside', async () => {
    const run_values = () => program.registry().filter((entry) => entry.key === run_key);
    assert.equal((await program.invoke('autostart_get')).value, false);
    assert.equal((await program.invoke('autostart_set', { on: true })).value, true);
    assert.equal((await program.invoke('autostart_get')).value, true);
    assert.deepEqual(run_values(), [
      { root: 'HKCU', key: run_key, name: 'Brivel Hueloft', type: 'REG_SZ', value: `"${realpathSync(exe)}" --tray`, view: '64' },
    ]);

    assert.equal((await program.invoke('autostart_set', { on: false })).value, false);
    assert.equal((await program.invoke('autostart_set', { on: false })).value, false);
    assert.equal((await program.invoke('autostart_get')).value, false);
    assert.deepEqual(run_values(), []);
  });
});

describe('the gamma range unlock', () => {
  // Each ending of the elevated registry tool that the world file can pick.
  const cases = [
    { outcome: { outcome: 'exited', exitCode: 0 }, answer: [200, true], logged: 1, after: true },
    { outcome: { outcome: 'refused' }, answer: [400, "Windows didn't allow it (the prompt was closed)."], logged: 0, after: false },
    { outcome: { outcome: 'exited', exitCode: 1 }, answer: [400, "Windows didn't save the setting."], logged: 0, after: false },
    // Still running when the wait ends, the tool saves the setting later all the same.
    { outcome: { outcome: 'stillRunning' }, answer: [400, "Windows didn't save the setting."], logged: 0, after: true },
    { outcome: { outcome: 'noProcess' }, answer: [200, true], logged: 1, after: true },
  ];
  for (const c of cases) {
    test(`with the tool's run ${JSON.stringify(c.outcome)}`, async () => {
      const program = await start_program({ world: { elevatedRun: c.outcome } });
      try {
        assert.equal((await program.invoke('gamma_range_get')).value, false);
        const unlocked = await program.invoke('gamma_range_unlock');
        assert.deepEqual([unlocked.status, unlocked.value], c.answer);
        assert.equal((await program.invoke('gamma_range_get')).value, c.after);
        const logged = program.log().split('\n').filter((line) => line.endsWith(unlocked_line));
        assert.equal(logged.length, c.logged);
        const shown = program.registry().filter((entry) => entry.key === icm_key);
        assert.deepEqual(
          shown,
          c.after ? [{ root: 'HKLM', key: icm_key, name: 'GdiIcmGammaRange', type: 'REG_DWORD', value: 256 }] : [],
        );
      } finally {
        await program.dispose();
      }
    });
  }
});
