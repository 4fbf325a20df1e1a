// Command calls over the page host's bridge: POST /ipc/<command> with the argument object.
import { CoreError } from '../lib/errors';
import type { ShellHost } from './host';

const NOT_ANSWERING = "Brivel Hueloft isn't answering. Try again in a moment.";

export async function call(host: ShellHost, command: string, args: object): Promise<unknown> {
  let res: Response;
  try {
    res = await fetch(`/ipc/${encodeURIComponent(command)}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Brivel-Key': host.key },
      body: JSON.stringify(args),
      cache: 'no-store',
    });
  } catch {
    throw new CoreError(NOT_ANSWERING);
  }
  const text = await res.text();
  if (res.status === 200) return text === '' ? null : JSON.parse(text);
  if (res.status === 400) {
    // The core's failure is its sentence as a JSON string; pass it up unchanged.
    let sentence: unknown = text;
    try {
      sentence = JSON.parse(text);
    } catch {
      // not JSON: the raw text is the best there is
    }
    throw new CoreError(typeof sentence === 'string' ? sentence : text);
  }
  throw new CoreError(`${NOT_ANSWERING} (HTTP ${res.status})`);
}
