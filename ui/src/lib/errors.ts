/**
 * A command that failed. The message is the core's own sentence, addressed to the user,
 * so a page can show it as it is.
 */
export class CoreError extends Error {
  constructor(sentence: string) {
    super(sentence);
    this.name = 'CoreError';
  }
}

/** The text a notice shows for a failed call: the core's own sentence where there is one. */
export function errorText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (typeof error === 'object' && error !== null && 'message' in error) {
    return String((error as { message: unknown }).message);
  }
  return String(error);
}
