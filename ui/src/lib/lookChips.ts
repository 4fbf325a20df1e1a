import { CHIP_BASE_COLORS } from '../data/lookDefaults';
import type { LookInput } from './look';
import { lookMatrix } from './lookMatrix';
import { clamp, roundHalfUp } from './numbers';
import { isToneNeutral, toneCurve } from './toneCurve';

/** The six colour chips of a look, as CSS colour texts in base-colour order. */
export function lookChipColors(look: LookInput): string[] {
  const m = lookMatrix(look);
  const curve = isToneNeutral(look) ? null : toneCurve(look);
  return CHIP_BASE_COLORS.map(([r, g, b]) => {
    const channels = [0, 1, 2].map((j) => {
      let v = clamp(r * m[0][j] + g * m[1][j] + b * m[2][j] + m[4][j], 0, 1);
      if (curve) v = curve[j][roundHalfUp(v * 255)];
      return roundHalfUp(v * 255);
    });
    return `rgb(${channels.join(',')})`;
  });
}
