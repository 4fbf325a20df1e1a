import { afterEach, expect, test, vi } from 'vitest';
import { call } from '../../../src/shell/core';
import { CoreError } from '../../../src/lib/errors';

const host = { key: 'secret', label: 'main' };

afterEach(() => {
  vi.unstubAllGlobals();
});

function answering(status: number, body: string) {
  const fetch = vi.fn(async () => new Response(body, { status }));
  vi.stubGlobal('fetch', fetch);
  return fetch;
}

test('a command is a POST of its argument object with the invoke key', async () => {
  const fetch = answering(200, '{"version":"1.0.0"}');
  expect(await call(host, 'set_enabled', { on: true })).toEqual({ version: '1.0.0' });
  const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
  expect(url).toBe('/ipc/set_enabled');
  expect(init.method).toBe('POST');
  expect((init.headers as Record<string, string>)['X-Brivel-Key']).toBe('secret');
  expect(JSON.parse(init.body as string)).toEqual({ on: true });
});

test.each([
  ['the core’s sentence', 400, '"Pick the game\'s .exe first."', "Pick the game's .exe first."],
  ['a 400 that is not JSON', 400, 'bad input', 'bad input'],
  ['any other status', 403, '', "Brivel Hueloft isn't answering. Try again in a moment. (HTTP 403)"],
])('a failure rejects with the sentence: %s', async (_, status, body, want) => {
  answering(status, body);
  await expect(call(host, 'game_upsert', {})).rejects.toStrictEqual(new CoreError(want));
});

test('a host that cannot be reached rejects with a sentence', async () => {
  vi.stubGlobal('fetch', vi.fn(async () => {
    throw new TypeError('Failed to fetch');
  }));
  await expect(call(host, 'state_get', {})).rejects.toStrictEqual(
    new CoreError("Brivel Hueloft isn't answering. Try again in a moment."),
  );
});
