// The real program on a simulated machine of the test's own, started the way the
// black-box tests start it: their helper, typed here for the browser tests.
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
// @ts-expect-error the helper is plain JavaScript without declarations
import { start_program } from '../../../tests/e2e/program.mjs';
import { DIST } from '../browser/browser';

export interface Program {
  origin: string;
  /** The ports the phone remote tries, found free when the program started. */
  phone_ports: { first: number; last: number };
  config_file: string;
  /** The success value; throws with the sentence otherwise. */
  call: (command: string, args?: object) => Promise<unknown>;
  /** The answer's status and value, whatever they are. */
  invoke: (command: string, args?: object) => Promise<{ status: number; value: unknown }>;
  /** The simulated screen, from the file the program rewrites, once `changed` holds for it. */
  screen_when: (what: string, changed: (screen: SimScreen) => boolean) => Promise<SimScreen>;
  /** The exit code once the program has ended by itself. */
  exit_code: () => Promise<number | string>;
  dispose: () => Promise<void>;
}

/** One display as the simulated screen shows it (its gamma ramp left out here). */
export interface SimDisplay {
  device: string;
  mode: { width: number; height: number; bits: number; hz: number };
  stretch: boolean;
  hdr: boolean | null;
  /** The mode in use is the lasting one, not a change on trial. */
  stored: boolean;
}

export interface SimScreen {
  displays: SimDisplay[];
}

/** Started on the helper's default world, or on the one given. */
export const startProgram = start_program as (options?: { world?: object }) => Promise<Program>;

export const PROGRAM_EXE = process.env.BRIVEL_EXE
  ?? fileURLToPath(new URL('../../../build/linux/brivel-hueloft', import.meta.url));

const entryScript = (html: string) => html.match(/assets\/index-[\w-]+\.js/)?.[0];

/**
 * The program started; it must exist and serve the page that dist/ holds now (make linux
 * after the page's build embeds it), else these tests would test another page.
 */
export async function programWithThisPage(options?: { world?: object }): Promise<Program> {
  if (!existsSync(PROGRAM_EXE)) throw new Error(`${PROGRAM_EXE} is missing: build the program first (make linux)`);
  const started = await startProgram(options);
  const served = await (await fetch(`${started.origin}/`)).text();
  if (entryScript(served) === entryScript(readFileSync(`${DIST}/index.html`, 'utf8'))) return started;
  await started.dispose();
  throw new Error(`${PROGRAM_EXE} embeds another build of the page: run make linux after the page's build`);
}
