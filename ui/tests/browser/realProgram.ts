// The real program on a simulated machine of the test's own, started the way the
// black-box tests start it: their helper, typed here for the browser tests.
// @ts-expect-error the helper is plain JavaScript without declarations
import { start_program } from '../../../tests/e2e/program.mjs';

export interface Program {
  origin: string;
  config_file: string;
  /** The success value; throws with the sentence otherwise. */
  call: (command: string, args?: object) => Promise<unknown>;
  /** The answer's status and value, whatever they are. */
  invoke: (command: string, args?: object) => Promise<{ status: number; value: unknown }>;
  dispose: () => Promise<void>;
}

export const startProgram = start_program as () => Promise<Program>;
