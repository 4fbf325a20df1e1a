import { describe, expect, test } from 'vitest';
import { BLACK_STEPS } from '../../../src/data/testPatterns';
import { modesLine, reachRows, stretchLine } from '../../../src/pages/monitor/monitorRules';
import { sampleDisplays } from '../../../src/sample/sampleState';
import type { EngineStatus } from '../../../src/types/engine';

const [moonview, office] = sampleDisplays();
const working: EngineStatus = {
  filterOk: true, filterError: null, nvidia: [], nvidiaError: null, toneAmount: 1, toneError: null,
};
const shown = (engine: EngineStatus | null) => reachRows(engine).map((r) => [r.ok, r.status, r.desc]);

describe('what a display reports', () => {
  test('modes and stretch lines count distinct rates and sizes', () => {
    expect([modesLine(moonview), stretchLine(moonview)]).toEqual([
      '31 reported, 8 refresh rates up to 240 Hz', '5 stretched resolutions',
    ]);
    expect([modesLine(office), stretchLine(office)]).toEqual(['2 reported, 1 refresh rates up to 60 Hz', 'None reported']);
  });

  test('a display without modes says so instead of naming a highest rate', () => {
    expect(modesLine({ ...moonview, modes: [], stretched: [] })).toBe('None reported');
  });
});

describe('what Brivel can reach', () => {
  test('before the engine status: starting, working, not available with no description', () => {
    expect(shown(null).map(([ok, status]) => [ok, status])).toEqual([[false, 'Starting…'], [true, 'Working'], [false, 'Not available']]);
    expect(shown(null)[2][2]).toBe('');
  });

  test('a tone error shows the share allowed, not its own text; a filter error its text', () => {
    const rows = shown({ ...working, filterOk: false, filterError: 'Denied.', toneError: 'ramp refused', toneAmount: 0.5 });
    expect(rows.slice(0, 2).map(([ok, status]) => [ok, status])).toEqual([[false, 'Denied.'], [false, '50% allowed']]);
    expect(shown({ ...working, toneError: 'x', toneAmount: undefined as unknown as number })[1][1]).toBe('0% allowed');
    expect(shown({ ...working, toneError: '' })[1][1]).toBe('Working');
  });

  test('two NVIDIA displays join with a middle dot; without any, the driver\'s error', () => {
    const nvidia = [
      { name: '\\\\.\\DISPLAY1', originalPct: 50, currentPct: 70 },
      { name: '\\\\.\\DISPLAY2', originalPct: 50, currentPct: 50 },
    ];
    expect(shown({ ...working, nvidia })[2]).toEqual([true, 'Working', 'Display 1: now 70%, yours 50% · Display 2: now 50%, yours 50%']);
    expect(shown({ ...working, nvidiaError: 'No NVIDIA driver found (nvapi64.dll).' })[2])
      .toEqual([false, 'Not available', 'No NVIDIA driver found (nvapi64.dll).']);
  });
});

test('the black-level steps: greys 0 to 26 and dark labels below 6%', () => {
  expect(BLACK_STEPS.map((s) => s.grey.match(/\d+/)![0]).map(Number)).toEqual([0, 3, 5, 8, 10, 13, 15, 18, 20, 23, 26]);
  expect(BLACK_STEPS.map((s) => s.labelColor)).toEqual([...Array(6).fill('#444'), ...Array(5).fill('#777')]);
});
