export function clamp(x: number, lo: number, hi: number): number {
  return Math.min(hi, Math.max(lo, x));
}

/**
 * Nearest whole number with halves going up, towards positive infinity
 * (2.5 gives 3, -2.5 gives -2). Math.round already rounds this way; the name
 * keeps the rule visible at the call sites.
 */
export function roundHalfUp(x: number): number {
  return Math.round(x);
}
