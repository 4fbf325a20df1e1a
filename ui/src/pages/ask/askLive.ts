// "Change my screen right away" is the one thing of the Ask page that outlives it.
const KEY = 'brivel.ask.live';

/** On unless the browser's storage says "0". */
export function readLive(): boolean {
  try {
    return localStorage.getItem(KEY) !== '0';
  } catch {
    return true;
  }
}

export function writeLive(on: boolean): void {
  try {
    localStorage.setItem(KEY, on ? '1' : '0');
  } catch {
    // A storage the browser refuses only means the switch is not remembered.
  }
}
