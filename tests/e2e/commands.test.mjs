// The command surface of the real program, driven over its page host as the front end
// drives it.
import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { start_program, until } from './program.mjs';

// The members of an answer's top-level object in the order they were written.
function written_keys(text) {
  return Object.keys(JSON.parse(text));
}

describe('the front end at boot', () => {
  let program;
  before(async () => (program = await start_program()));
  after(() => program?.dispose());

  test('app_info names the version, the data folder and the own exe', async () => {
    const answer = await program.invoke('app_info');
    assert.equal(answer.status, 200);
    assert.deepEqual(written_keys(answer.text), ['dataDir', 'ownExe', 'version']);
    assert.deepEqual(answer.value, { dataDir: program.data_dir, ownExe: 'brivel-hueloft.exe', version: '1.0.0' });
  });

  test('state_get holds the settings, the picture and the engine', async () => {
    const answer = await program.invoke('state_get');
    assert.equal(answer.status, 200);
    assert.deepEqual(written_keys(answer.text), ['active', 'config', 'engine']);
    const { active, config, engine } = answer.value;
    assert.equal(config.enabled, true);
    assert.deepEqual(config.games, []);
    assert.equal(config.hotkeys.hide, 36);
    // Start-up has put the default look on the screen already.
    assert.equal(active.source.kind, 'default');
    assert.deepEqual(Object.keys(active.source), ['kind']);
    assert.equal(active.look.saturation, 100);
    assert.equal(typeof engine.filterOk, 'boolean');
    assert.ok(Array.isArray(engine.nvidia));
  });

  test('engine_status reports the colour thread, the tone amount as a short float text', async () => {
    const answer = await program.invoke('engine_status');
    assert.equal(answer.status, 200);
    assert.match(answer.text, /"toneAmount":(null|-?\d+\.\d+(e-?\d+)?|-?\d+e-?\d+)[,}]/);
    assert.deepEqual(Object.keys(answer.value).sort(), [
      'filterError',
      'filterOk',
      'nvidia',
      'nvidiaError',
      'toneAmount',
      'toneError',
      'zoomError',
    ]);
    assert.deepEqual(
      answer.value.nvidia.map((display) => Object.keys(display).sort()),
      [['currentPct', 'name', 'originalPct']],
    );
  });
});

describe('the tone amount', () => {
  let program;
  // A display that refuses ramps straying far from its own, so that a strong look reaches it
  // only in part.
  before(async () => (program = await start_program({ world: { displays: [{ device: '\\\\.\\DISPLAY1', maxStray: 8000 }] } })));
  after(() => program?.dispose());

  test('is the 32-bit value: its short text in engine_status, its 64-bit widening in state_get', async () => {
    await program.call('set_default_look', { look: { contrast: 150, gamma: 200 } });
    const status = await until('a part of the tone curve on screen', async () => {
      const now = await program.invoke('engine_status');
      return now.value.toneAmount > 0 && now.value.toneAmount < 1 ? now : undefined;
    });
    const amount = status.value.toneAmount;
    const written = status.text.match(/"toneAmount":([^,}]*)/)[1];
    assert.equal(written, String(amount));
    // No shorter text reads back as the same 32-bit float.
    assert.equal(Math.fround(Number(written)), Math.fround(amount));
    for (let digits = 1; digits < written.length - 2; digits++)
      assert.notEqual(Math.fround(Number(amount.toFixed(digits))), Math.fround(amount));

    const state = await program.invoke('state_get');
    assert.equal(state.value.engine.toneAmount, Math.fround(amount));
  });
});

describe('settings', () => {
  let program;
  before(async () => (program = await start_program()));
  after(() => program?.dispose());

  test('a change is answered whole and reaches config.json, indented', async () => {
    const config = await program.call('set_default_look', { look: { saturation: 999, brightness: -90 } });
    assert.equal(config.defaultLook.saturation, 300);
    assert.equal(config.defaultLook.brightness, -50);
    const text = readFileSync(program.config_file, 'utf8');
    assert.ok(text.startsWith('{\n  "enabled": true,\n  "autoSwitch": true,\n  "defaultLook": {\n    "saturation": 300,'), text);
    assert.deepEqual(JSON.parse(text), config);
  });

  test('a refused change leaves config.json as it was', async () => {
    const before_text = readFileSync(program.config_file, 'utf8');
    const answer = await program.invoke('game_upsert', { exe: '   ', name: 'Nothing', look: {} });
    assert.equal(answer.status, 400);
    assert.equal(answer.value, "Pick the game's .exe first.");
    assert.equal(readFileSync(program.config_file, 'utf8'), before_text);
    assert.deepEqual((await program.call('state_get')).config.games, []);
  });
});

describe('the picture', () => {
  let program;
  let events;
  let in_front;
  before(async () => {
    program = await start_program();
    in_front = await program.foreground();
    events = await program.listen();
  });
  after(() => {
    events?.close();
    return program?.dispose();
  });

  test('compare shows the neutral picture and says so once', async () => {
    const effect = (screen) => JSON.stringify(screen.colorEffect);
    // Start-up's look is the neutral one: once it is on the screen, that is the neutral picture.
    const neutral = effect(await program.screen_when('the first look', (screen) => screen.colorEffect !== null));
    await program.call('set_default_look', { look: { contrast: 140 } });
    const tuned = effect(await program.screen_when('the tuned look', (screen) => effect(screen) !== neutral));
    const from = events.received.length;

    assert.equal(await program.call('set_compare', { on: true }), null);
    await program.screen_when('the neutral picture', (screen) => effect(screen) === neutral);
    const announced = await events.next(from);
    assert.equal(announced.name, 'active');
    assert.equal(JSON.parse(announced.data).source.kind, 'compare');

    // Again: nothing new to show, so nothing is said. The next event is the one that follows.
    assert.equal(await program.call('set_compare', { on: true }), null);
    assert.equal(await program.call('set_compare', { on: false }), null);
    const following = await events.next(from + 1);
    assert.equal(JSON.parse(following.data).source.kind, 'default');
    await program.screen_when('the tuned look again', (screen) => effect(screen) === tuned);
  });

  test('preview_look shows the edited look on the screen and announces it once', async () => {
    // A preview shows while the program's own window is in front, as on the simulated desktop.
    const { ownExe } = await program.call('app_info');
    assert.equal(in_front, ownExe);
    const before_screen = program.screen();
    const from = events.received.length;
    assert.equal(await program.call('preview_look', { look: { saturation: 170 } }), null);
    await program.screen_when('the preview', (screen) =>
      JSON.stringify(screen.colorEffect) !== JSON.stringify(before_screen.colorEffect),
    );
    const announced = await events.next(from);
    assert.equal(announced.name, 'active');
    const payload = JSON.parse(announced.data);
    assert.equal(payload.source.kind, 'editing');
    assert.equal(payload.look.saturation, 170);

    assert.equal(await program.call('preview_look', { look: { saturation: 170 } }), null);
    assert.equal(await program.call('preview_look', {}), null);
    const ended = await events.next(from + 1);
    assert.notEqual(JSON.parse(ended.data).source.kind, 'editing');
    // Previews are never settings.
    assert.equal(JSON.parse(readFileSync(program.config_file, 'utf8')).defaultLook.saturation, 100);
  });
});

describe('a command that fails before its body', () => {
  let program;
  before(async () => (program = await start_program()));
  after(() => program?.dispose());

  const cases = [
    ['set_enabled', {}, 'invalid args `on` for command `set_enabled`: command set_enabled missing required key on'],
    ['set_enabled', { on: 'yes' }, 'invalid args `on` for command `set_enabled`: expected true or false, found "yes"'],
    [
      'preview_look',
      { look: 5 },
      'invalid args `look` for command `preview_look`: expected an object or an array, found 5',
    ],
    ['Set_Enabled', { on: true }, 'Command Set_Enabled not found'],
    ['set_enabled ', { on: true }, 'Command set_enabled  not found'],
    ['state_gets', {}, 'Command state_gets not found'],
  ];
  for (const [command, args, sentence] of cases) {
    test(`${JSON.stringify(command)} with ${JSON.stringify(args)} answers its sentence`, async () => {
      const answer = await program.invoke(encodeURIComponent(command), args);
      assert.equal(answer.status, 400);
      assert.equal(answer.value, sentence);
    });
  }

  test('after the failures nothing was saved', () => {
    assert.equal(existsSync(program.config_file), false);
  });
});

describe('the end', () => {
  test('app_quit ends the program with code 0', async () => {
    const program = await start_program();
    try {
      assert.equal(await program.call('app_quit'), null);
      assert.equal(await program.exit_code(), 0);
    } finally {
      await program.dispose();
    }
  });

  test('SIGTERM ends the program with code 0', async () => {
    const program = await start_program();
    try {
      await program.call('engine_status');
      program.signal('SIGTERM');
      assert.equal(await program.exit_code(), 0);
    } finally {
      await program.dispose();
    }
  });
});
