// The real program on a simulated desktop that the test changes while it runs, through the
// input file: the window in front picks the look on screen, a held hotkey lifts the dark
// scenes, and a faulty line is logged and passed over.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { start_program, until } from './program.mjs';

// Window handles of the scripted desktop.
const shell_window = 0x10020;
const own_window = 0x40100;
const game_window = 0x30700;

const world = {
  displays: [{ device: '\\\\.\\DISPLAY1' }],
  programs: [
    { pid: 1260, image: 'C:\\Windows\\explorer.exe' },
    { pid: 5120, image: 'C:\\Program Files\\Brivel Hueloft\\brivel-hueloft.exe' },
    { pid: 7340, image: 'C:\\Games\\Skyreach\\Skyreach.exe' },
  ],
  windows: [
    { handle: shell_window, pid: 1260, class: 'Progman', title: 'Program Manager' },
    { handle: own_window, pid: 5120, title: 'Brivel Hueloft' },
    { handle: game_window, pid: 7340, title: 'Skyreach' },
  ],
  // Whoever starts the program is working in its window.
  foreground: own_window,
};

// The foreground watcher looks once a second; a second more covers a loaded machine.
const watcher_period_ms = 1000;
const within_ms = 2 * watcher_period_ms;

// The screen's colour effect turns every colour grey: each output takes the same share of
// red, green and blue, whichever way round the matrix is read.
function is_grey(effect) {
  if (!effect) return false;
  const at = (row, column) => effect[row * 5 + column];
  const same = (a, b, c) => Math.abs(a - b) < 1e-6 && Math.abs(b - c) < 1e-6;
  const rows = [0, 1, 2].every((i) => same(at(i, 0), at(i, 1), at(i, 2)));
  const columns = [0, 1, 2].every((j) => same(at(0, j), at(1, j), at(2, j)));
  return rows || columns;
}

// What the screen shows, apart from the zoom, which no test here changes.
const picture = ({ displays, colorEffect, vibrance }) => ({ displays, colorEffect, vibrance });

describe('the window in front', () => {
  let program;
  let default_screen;
  before(async () => {
    program = await start_program({ world });
    assert.equal(await program.foreground(), 'brivel-hueloft.exe');
    await program.call('game_upsert', { exe: 'skyreach.exe', name: 'Skyreach', look: { saturation: 0 } });
    default_screen = picture(await program.screen_when('the default look', (screen) => screen.colorEffect !== null));
  });
  after(() => program?.dispose());

  test("puts the game's look on the screen, and the desktop brings the default look back", async () => {
    assert.deepEqual(picture(program.screen()), default_screen, "the game's look waits for its window");

    program.input({ foreground: game_window });
    await until("the game's look on screen", () => (is_grey(program.screen()?.colorEffect) ? true : undefined), within_ms);
    const { active } = await program.call('state_get');
    assert.deepEqual(active.source, { kind: 'game', exe: 'skyreach.exe', name: 'Skyreach' });

    program.input({ foreground: shell_window });
    await until(
      'the default look back',
      () => {
        const now = program.screen();
        return now && JSON.stringify(picture(now)) === JSON.stringify(default_screen) ? true : undefined;
      },
      within_ms,
    );
    assert.equal((await program.call('state_get')).active.foreground, 'explorer.exe');
  });

  test('a faulty line is logged and passed over, and the next line still acts', async () => {
    program.input('{"foreground": "the game"}\n', 'not json\n', { foreground: game_window });
    await until("the game's look on screen", () => (is_grey(program.screen()?.colorEffect) ? true : undefined), within_ms);
    const logged = program.log().split('\n');
    const input_lines = logged.filter((line) => line.includes(' BRIVEL_SIM_INPUT '));
    // The lines of the test before this one count too.
    assert.match(input_lines[0], / BRIVEL_SIM_INPUT \S+input\.jsonl line 3: foreground: needs a whole number from 0 to \d+$/);
    assert.match(input_lines[1], / BRIVEL_SIM_INPUT \S+input\.jsonl line 4: not JSON: /);
    assert.equal(input_lines.length, 2);
    program.input({ foreground: shell_window });
  });
});

describe('the dark-boost hotkey', () => {
  let program;
  before(async () => (program = await start_program({ world })));
  after(() => program?.dispose());

  test('held through the input file, it lifts the screen until it is let go', async () => {
    assert.equal(await program.foreground(), 'brivel-hueloft.exe');
    const { config } = await program.call('state_get');
    const b_key = 0x42;
    await program.call('set_dark_boost', { boost: { ...config.darkBoost, enabled: true, key: b_key, smooth: false } });
    const resting = picture(await program.screen_when('the default look', (screen) => screen.colorEffect !== null));

    program.input({ keysDown: [b_key] });
    const boosted = await program.screen_when('the boost on screen', (screen) => JSON.stringify(picture(screen)) !== JSON.stringify(resting));
    assert.ok((await program.call('state_get')).active.boost > 0, 'a boost of some strength is in effect');
    // The machine's colour filter works, so that is where the boost goes.
    assert.notDeepEqual(boosted.colorEffect, resting.colorEffect);

    program.input({ keysUp: [b_key] });
    await program.screen_when('the boost gone', (screen) => JSON.stringify(picture(screen)) === JSON.stringify(resting));
    assert.equal((await program.call('state_get')).active.boost, 0);
  });
});
