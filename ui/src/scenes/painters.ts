// The seven painted scenes of the look previews. Every painter works in fractions of
// the picture (x of the width, y of the height), so one painter serves every size.

/** The 2D context calls the painters make; a canvas's own context has them all. */
export type SceneContext = Pick<
  CanvasRenderingContext2D,
  | 'fillStyle' | 'shadowColor' | 'shadowBlur' | 'createLinearGradient' | 'fillRect' | 'beginPath'
  | 'moveTo' | 'lineTo' | 'closePath' | 'fill' | 'arc' | 'ellipse' | 'save' | 'restore'
>;

export const SCENES = ['dusk', 'forest', 'desert', 'snow', 'night', 'city', 'arena'] as const;
export type SceneName = (typeof SCENES)[number];

type Stops = readonly (readonly [number, string])[];
type Points = readonly (readonly [number, number])[];

/** The primitives of one picture of w × h pixels. */
function brush(g: SceneContext, w: number, h: number) {
  const gradient = (y0: number, y1: number, stops: Stops) => {
    const grad = g.createLinearGradient(0, y0 * h, 0, y1 * h);
    for (const [at, colour] of stops) grad.addColorStop(at, colour);
    return grad;
  };
  const rect = (x: number, y: number, width: number, height: number, colour: string) => {
    g.fillStyle = colour;
    g.fillRect(x * w, y * h, width * w, height * h);
  };
  const disc = (x: number, y: number, r: number, colour: string, glow?: string) => {
    g.save();
    if (glow) {
      g.shadowColor = glow;
      g.shadowBlur = 1.2 * r * w;
    }
    g.fillStyle = colour;
    g.beginPath();
    g.arc(x * w, y * h, r * w, 0, 2 * Math.PI);
    g.fill();
    g.restore();
  };
  return {
    sky(stops: Stops, reach = 0.65) {
      g.fillStyle = gradient(0, reach, stops);
      g.fillRect(0, 0, w, h);
    },
    ridge(points: Points, colour: string) {
      g.fillStyle = colour;
      g.beginPath();
      g.moveTo(0, h);
      for (const [x, y] of points) g.lineTo(x * w, y * h);
      g.lineTo(w, h);
      g.closePath();
      g.fill();
    },
    ground(top: number, colour1: string, colour2: string) {
      g.fillStyle = gradient(top, 1, [[0, colour1], [1, colour2]]);
      g.fillRect(0, top * h, w, h - top * h);
    },
    rect,
    disc,
    tree(x: number, base: number, size: number, colour: string) {
      g.fillStyle = colour;
      g.beginPath();
      g.moveTo(x * w, (base - size) * h);
      g.lineTo((x - 0.28 * size) * w, base * h);
      g.lineTo((x + 0.28 * size) * w, base * h);
      g.closePath();
      g.fill();
    },
    ellipse(x: number, y: number, rx: number, ry: number, colour: string) {
      g.fillStyle = colour;
      g.beginPath();
      g.ellipse(x * w, y * h, rx * w, ry * h, 0, 0, 2 * Math.PI);
      g.fill();
    },
    /** Pixels rather than fractions: a star stays a speck at every size. */
    speck(x: number, y: number, size: number) {
      g.fillRect(x * w, y * h, size, size);
    },
    /** The test row in the foreground: grey, red, blue, yellow and a skin tone. */
    props(base: number) {
      rect(0.08, base - 0.16, 0.22, 0.16, '#8d8d8d');
      rect(0.36, base - 0.28, 0.045, 0.28, '#d63a3a');
      rect(0.43, base - 0.28, 0.045, 0.28, '#2a78dc');
      rect(0.53, base - 0.1, 0.07, 0.1, '#f0b12c');
      disc(0.68, base - 0.12, 0.025, '#e0a37e');
      rect(0.665, base - 0.095, 0.03, 0.095, '#3d6b3a');
    },
  };
}

type Brush = ReturnType<typeof brush>;
const frac = (x: number) => x - Math.floor(x);

const PAINTERS: Record<SceneName, (b: Brush, g: SceneContext) => void> = {
  dusk(b) {
    b.sky([[0, '#1c1f5c'], [0.45, '#6b3f9c'], [0.8, '#f2785c'], [1, '#ffd37a']]);
    b.disc(0.8, 0.18, 0.05, '#f4f0ff', '#b9a6ff');
    b.ridge([[0, 0.56], [0.13, 0.42], [0.24, 0.52], [0.38, 0.36], [0.52, 0.54], [0.67, 0.4], [0.81, 0.56], [0.94, 0.45], [1, 0.5]], '#3d5aa8');
    b.ridge([[0, 0.67], [0.17, 0.56], [0.31, 0.65], [0.48, 0.54], [0.65, 0.64], [0.83, 0.56], [1, 0.63]], '#2a7a8c');
    b.ground(0.67, '#3fae5a', '#1f6b3a');
    b.ellipse(0.73, 0.8, 0.15, 0.06, '#27c4da');
    b.props(0.84);
  },
  forest(b) {
    b.sky([[0, '#5d8fd1'], [1, '#c7dcef']]);
    b.ridge([[0, 0.55], [0.2, 0.45], [0.42, 0.52], [0.6, 0.42], [0.8, 0.5], [1, 0.44]], '#6f8f9e');
    for (let i = 0; i <= 13; i++) {
      b.tree(0.03 + 0.075 * i, 0.68, 0.22 + ((7 * i) % 5) * 0.025, i % 2 === 1 ? '#1f4d2b' : '#2a5e33');
    }
    b.ground(0.66, '#5c8a3a', '#34512a');
    b.rect(0, 0.84, 1, 0.03, '#7a5b3a');
    b.props(0.86);
  },
  desert(b) {
    b.sky([[0, '#6fb2e8'], [1, '#f3e3c1']]);
    b.disc(0.2, 0.16, 0.045, '#fff6d8', '#ffe7a0');
    b.ridge([[0, 0.6], [0.25, 0.5], [0.5, 0.58], [0.75, 0.48], [1, 0.56]], '#d9a865');
    b.ground(0.62, '#e8c07f', '#b9864a');
    b.rect(0.62, 0.36, 0.22, 0.3, '#c79a6b');
    b.rect(0.66, 0.44, 0.04, 0.08, '#5a3b22');
    b.rect(0.75, 0.44, 0.04, 0.08, '#5a3b22');
    b.props(0.86);
  },
  snow(b) {
    b.sky([[0, '#9fb4c9'], [1, '#e6edf3']]);
    b.ridge([[0, 0.5], [0.18, 0.36], [0.34, 0.48], [0.55, 0.32], [0.74, 0.46], [1, 0.38]], '#c9d6e3');
    for (let i = 0; i <= 8; i++) b.tree(0.06 + 0.115 * i, 0.66, 0.2, '#2d4a46');
    b.ground(0.64, '#f4f7fb', '#c8d6e6');
    b.rect(0, 0.74, 1, 0.05, 'rgba(90,120,170,.25)');
    b.props(0.88);
  },
  night(b, g) {
    b.sky([[0, '#05060f'], [1, '#141a2e']], 0.8);
    g.fillStyle = 'rgba(255,255,255,.7)';
    for (let i = 1; i <= 40; i++) b.speck(frac(0.618 * i), 0.4 * frac(0.377 * i), 1.2);
    b.disc(0.82, 0.16, 0.035, '#d9d6ea', '#8f88c9');
    b.ridge([[0, 0.58], [0.2, 0.48], [0.4, 0.56], [0.62, 0.46], [0.82, 0.55], [1, 0.5]], '#0e1322');
    for (let i = 0; i <= 9; i++) b.tree(0.05 + 0.1 * i, 0.7, 0.2, '#070a12');
    b.ground(0.68, '#10160f', '#07090a');
    b.rect(0.3, 0.62, 0.12, 0.1, '#191c22');
    b.rect(0.34, 0.65, 0.02, 0.025, '#7a5a26');
    b.rect(0.62, 0.74, 0.035, 0.12, '#1b1414');
    b.disc(0.637, 0.725, 0.012, '#3a2a24');
    b.rect(0.12, 0.8, 0.08, 0.04, '#1a2016');
  },
  city(b) {
    b.sky([[0, '#8796a8'], [1, '#c9d0d8']]);
    const buildings = [[0.02, 0.3, 0.12], [0.15, 0.2, 0.1], [0.27, 0.36, 0.14], [0.43, 0.24, 0.1], [0.55, 0.32, 0.16], [0.73, 0.18, 0.12], [0.87, 0.3, 0.12]];
    buildings.forEach(([x, top, width], k) => {
      b.rect(x, top, width, 0.7 - top, k % 2 === 0 ? '#737b88' : '#5f6672');
      for (let j = 0; j <= 3; j++) b.rect(x + 0.02, top + 0.05 + 0.08 * j, width - 0.04, 0.03, '#a9c4dd');
    });
    b.rect(0.16, 0.5, 0.06, 0.05, '#e0352f');
    b.rect(0.58, 0.46, 0.08, 0.05, '#29b36b');
    b.ground(0.7, '#4a4f56', '#2d3136');
    b.rect(0, 0.8, 1, 0.012, '#e8d35a');
    b.props(0.92);
  },
  arena(b) {
    b.sky([[0, '#4cc2ff'], [1, '#b8ecff']]);
    b.rect(0, 0.3, 0.35, 0.4, '#2ec4b6');
    b.rect(0.65, 0.3, 0.35, 0.4, '#ff5d8f');
    b.rect(0.35, 0.42, 0.3, 0.28, '#f4f1de');
    b.rect(0.42, 0.5, 0.16, 0.2, '#3d405b');
    b.ground(0.7, '#81b29a', '#5b8c74');
    b.rect(0.12, 0.6, 0.08, 0.1, '#f2cc8f');
    b.rect(0.8, 0.6, 0.08, 0.1, '#e07a5f');
    b.props(0.9);
  },
};

export function paintScene(scene: SceneName, g: SceneContext, w: number, h: number): void {
  PAINTERS[scene](brush(g, w, h), g);
}
