import { LUMA_WEIGHTS } from '../data/lookDefaults';

/**
 * A 5 × 5 colour matrix for row vectors [r, g, b, a, 1]: rows 0-2 say how much of input
 * red, green and blue feeds each output channel, row 4 holds constant offsets. In a
 * product A·B the matrix A acts first.
 */
export type Matrix = number[][];

export function identityMatrix(): Matrix {
  return Array.from({ length: 5 }, (_, i) => Array.from({ length: 5 }, (_, j) => (i === j ? 1 : 0)));
}

export function multiplyMatrix(a: Matrix, b: Matrix): Matrix {
  return a.map((row) =>
    b[0].map((_, j) => row.reduce((sum, aik, k) => sum + aik * b[k][j], 0)),
  );
}

/** Keeps luma and scales each colour's distance from grey by s (0 grey, 1 unchanged). */
export function saturationMatrix(s: number): Matrix {
  const m = identityMatrix();
  for (let n = 0; n < 3; n++) {
    for (let r = 0; r < 3; r++) {
      m[n][r] = (1 - s) * LUMA_WEIGHTS[n] + (n === r ? s : 0);
    }
  }
  return m;
}

/** Identity with the given gains on the red, green and blue diagonal. */
export function gainMatrix(gains: readonly [number, number, number]): Matrix {
  const m = identityMatrix();
  for (let c = 0; c < 3; c++) m[c][c] = gains[c];
  return m;
}
