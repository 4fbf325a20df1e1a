/**
 * A value's JSON text with every object's keys in sorted order, so that two values with the
 * same content give the same text whatever order their keys were written in.
 */
export function contentText(value: unknown): string {
  return JSON.stringify(value, (_key, v: unknown) => (v !== null && typeof v === 'object' && !Array.isArray(v)
    ? Object.fromEntries(Object.entries(v).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)))
    : v));
}
