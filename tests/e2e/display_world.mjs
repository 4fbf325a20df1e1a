// A world of two displays with modes, for the display tests.
export const panel = '\\\\.\\DISPLAY1';

export const display_world = {
  displays: [
    {
      device: panel,
      primary: true,
      modes: [
        { width: 2560, height: 1440, hz: 165 },
        { width: 2560, height: 1440, hz: 60 },
        { width: 1920, height: 1080, hz: 60 },
        { width: 1280, height: 1024, hz: 60 },
      ],
      mode: { width: 2560, height: 1440, hz: 165 },
      monitors: [{ name: 'Gaming Monitor 27', hdr: { supported: true } }],
    },
    {
      device: '\\\\.\\DISPLAY2',
      modes: [{ width: 1920, height: 1080, hz: 60 }],
      monitors: [{ name: 'Office Monitor 24' }],
    },
  ],
};

export const native = { width: 2560, height: 1440, bits: 32, hz: 165 };
export const square = { mode: { width: 1280, height: 1024, hz: 60 }, stretch: true };

// The first display's entry in the screen file, without its ramp.
export function shown(screen) {
  const { ramp, ...rest } = screen.displays[0];
  return rest;
}

// Waits longer than the program's own patience: a trial runs for 15 seconds.
export async function within(ms, what, check) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 20));
  }
}
