// How displays and their modes are named on the Resolution and Monitor pages.
import type { Mode } from '../types/config';
import type { DisplayInfo } from '../types/system';

/** "1920 × 1080". Two modes have the same size exactly when their labels are equal. */
export function modeLabel(mode: Mode): string {
  return `${mode.width} \u00d7 ${mode.height}`;
}

const gcd = (a: number, b: number): number => (b === 0 ? a : gcd(b, a % b));

/** Ratios that read better under the names people know them by. */
const ASPECT_NAMES: Readonly<Record<string, string>> = { '8:5': '16:10', '683:384': '16:9', '85:48': '16:9' };

/** The reduced ratio of a size, such as "4:3" or "5:4"; 1366 × 768 reads "16:9". */
export function aspectLabel(width: number, height: number): string {
  const d = gcd(width, height) || 1;
  const reduced = `${width / d}:${height / d}`;
  return ASPECT_NAMES[reduced] ?? reduced;
}

const DEVICE_PREFIX = '\\\\.\\DISPLAY';

/** "Display 2" for the device \\.\DISPLAY2; other names unchanged. */
export function displayLabel(device: string): string {
  return device.startsWith(DEVICE_PREFIX) ? `Display ${device.slice(DEVICE_PREFIX.length)}` : device;
}

/** The monitor's name, or its device's label when the system gave none. */
export function displayName(d: DisplayInfo): string {
  return d.name === '' ? displayLabel(d.device) : d.name;
}

/** "2.07 MP" for 1920 × 1080. */
export function megapixels(mode: Mode): string {
  return `${((mode.width * mode.height) / 1_000_000).toFixed(2)} MP`;
}
