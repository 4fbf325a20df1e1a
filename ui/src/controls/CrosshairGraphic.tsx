import type { ReactElement } from 'react';
import { CROSSHAIR_DEFAULTS } from '../data/crosshairs';
import type { Crosshair } from '../types/config';

export type CrosshairLook = Pick<
  Crosshair, 'style' | 'color' | 'size' | 'thickness' | 'gap' | 'dot' | 'outline' | 'outlineColor' | 'opacity'
>;

export interface CrosshairGraphicProps {
  c: CrosshairLook;
  /** Side of the square picture in px; one view-box unit is one CSS pixel. */
  box?: number;
  /** Shift of the centre in px, positive to the right and down. */
  dx?: number;
  dy?: number;
}

const HEX_COLOR = /^#[0-9a-f]{6}$/i;

/**
 * A colour for the drawing: "#" and six hex digits, else the default the core would store
 * in its place. A crosshair read from someone's code reaches the drawing before the core
 * has bounded it, and only a plain colour may become a paint value.
 */
export function paintColor(text: string, fallback: string): string {
  const trimmed = String(text).trim();
  return HEX_COLOR.test(trimmed) ? trimmed : fallback;
}

/** One crosshair as an SVG picture: the same drawing for the overlay, the preview and thumbnails. */
export function CrosshairGraphic({ c, box = 240, dx = 0, dy = 0 }: CrosshairGraphicProps) {
  const cx = box / 2 + dx;
  const cy = box / 2 + dy;
  const t = Math.max(1, c.thickness);
  const s = Math.max(1, c.size);
  const g = Math.max(0, c.gap);
  const color = paintColor(c.color, CROSSHAIR_DEFAULTS.color);
  const outlineColor = paintColor(c.outlineColor, CROSSHAIR_DEFAULTS.outlineColor);

  // Bars and the dot: the 2px border is painted under the fill, so 1px shows outside.
  const solid = c.outline
    ? { fill: color, stroke: outlineColor, strokeWidth: 2, paintOrder: 'stroke' as const }
    : { fill: color };
  const bar = (key: string, x: number, y: number, w: number, h: number) => (
    <rect key={key} x={x} y={y} width={w} height={h} shapeRendering="crispEdges" {...solid} />
  );
  // Ring, chevron and box: a wider stroke in the border colour under the coloured one.
  const line = (key: string, draw: (p: object) => ReactElement) => {
    const common = { fill: 'none', strokeLinecap: 'square' as const, strokeLinejoin: 'miter' as const };
    return (
      <g key={key}>
        {c.outline && draw({ ...common, stroke: outlineColor, strokeWidth: t + 2 })}
        {draw({ ...common, stroke: color, strokeWidth: t })}
      </g>
    );
  };

  const parts: ReactElement[] = [];
  switch (c.style) {
    case 'cross':
    case 't':
      // A T is a cross without its upper bar.
      if (c.style === 'cross') parts.push(bar('up', cx - t / 2, cy - g - s, t, s));
      parts.push(
        bar('down', cx - t / 2, cy + g, t, s),
        bar('left', cx - g - s, cy - t / 2, s, t),
        bar('right', cx + g, cy - t / 2, s, t),
      );
      break;
    case 'circle':
      parts.push(line('ring', (p) => <circle cx={cx} cy={cy} r={g + s / 2} {...p} />));
      break;
    case 'chevron': {
      const points = `${cx - s},${cy + g + 0.7 * s} ${cx},${cy + g} ${cx + s},${cy + g + 0.7 * s}`;
      parts.push(line('chevron', (p) => <polyline points={points} {...p} />));
      break;
    }
    case 'box': {
      const e = g + s / 2;
      parts.push(line('box', (p) => <rect x={cx - e} y={cy - e} width={2 * e} height={2 * e} shapeRendering="crispEdges" {...p} />));
      break;
    }
    default:
      // An unknown style draws no shape; the dot below may still be wanted.
      break;
  }
  if (c.style === 'dot' || c.dot) {
    const r = c.style === 'dot' ? Math.max(1, s / 4 + t / 2) : Math.max(1, 0.75 * t);
    parts.push(<circle key="dot" cx={cx} cy={cy} r={r} {...solid} />);
  }

  return (
    <svg
      className="crosshair-graphic"
      width={box}
      height={box}
      viewBox={`0 0 ${box} ${box}`}
      style={{ display: 'block' }}
      aria-hidden="true"
    >
      {/* One group, so that shape, dot and border fade together as a single picture. */}
      <g opacity={c.opacity / 100}>{parts}</g>
    </svg>
  );
}
