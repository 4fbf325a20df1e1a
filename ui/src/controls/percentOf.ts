/** Where a value sits along a slider, as a CSS percentage (not rounded). */
export function percentOf(value: number, min: number, max: number): string {
  return `${((value - min) / (max - min)) * 100}%`;
}
