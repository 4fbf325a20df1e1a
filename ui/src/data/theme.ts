// Design tokens of the style sheet. The CSS custom properties are generated from these
// tables at build time, so the page and its tests read one source.

export interface ThemeToken {
  name: `--${string}`;
  value: string;
  role: string;
}

/** Values in force with the default accent (moon, no data-accent attribute). */
export const THEME_TOKENS: readonly ThemeToken[] = [
  { name: '--bg', value: '#07060b', role: 'page background' },
  { name: '--bg-2', value: '#0a0910', role: 'recessed fields: inputs, selects, segmented controls, keycaps' },
  { name: '--card', value: '#110f18', role: 'panels and dialogs' },
  { name: '--card-2', value: '#17151f', role: 'buttons, thumbnail tiles, chat bubbles' },
  { name: '--card-3', value: '#1d1a27', role: 'button hover, selected tile' },
  { name: '--panel-solid', value: '#15121f', role: "background of a select's option list" },
  { name: '--line', value: '#ffffff12', role: 'hairlines and panel borders' },
  { name: '--line-2', value: '#ffffff1f', role: 'stronger borders of controls' },
  { name: '--text', value: '#ecebf3', role: 'main text' },
  { name: '--text-2', value: '#a3a1b3', role: 'secondary text' },
  { name: '--text-3', value: '#6d6a80', role: 'faint text, placeholders' },
  { name: '--accent', value: '#b9a6ff', role: 'accent: active icons, focus, links' },
  { name: '--accent-2', value: '#7c5cff', role: 'deeper accent: start of the progress fill' },
  { name: '--accent-soft', value: '#7c5cff29', role: 'accent wash: badges, focus ring, selection' },
  { name: '--accent-glow', value: '#7c5cff73', role: 'glows: rail marker, logo shadow, dialog halo' },
  { name: '--pill', value: '#efeaff', role: 'filled on state: primary buttons, toggles, chosen segments' },
  { name: '--pill-text', value: '#0d0b14', role: 'text and knob on --pill' },
  { name: '--good', value: '#6ee7b7', role: 'success, live dots' },
  { name: '--good-soft', value: '#6ee7b71f', role: 'success wash' },
  { name: '--warn', value: '#fbbf6a', role: 'warnings' },
  { name: '--warn-soft', value: '#fbbf6a1f', role: 'warning wash' },
  { name: '--bad', value: '#fb7185', role: 'errors, danger buttons' },
  { name: '--bad-soft', value: '#fb71851f', role: 'error wash' },
  { name: '--radius', value: '12px', role: 'panel corner radius' },
  { name: '--shadow', value: '0 10px 40px #00000073', role: 'shadow of dialogs and notices' },
  { name: '--font', value: '"Segoe UI Variable Text", "Segoe UI", system-ui, sans-serif', role: 'body text' },
  { name: '--font-display', value: '"Segoe UI Variable Display", "Segoe UI", system-ui, sans-serif', role: 'headings, big numbers, brand' },
  { name: '--mono', value: '"Cascadia Mono", Consolas, monospace', role: 'codes, exe names, version line' },
];

export type AccentId = 'moon' | 'aurora' | 'rose' | 'frost';

/** The five tokens that an accent replaces. */
export interface Accent {
  id: AccentId;
  /** The name the Customize page shows; its dot is drawn in `accent`. */
  name: string;
  accent: string;
  accent2: string;
  soft: string;
  glow: string;
  pill: string;
}

/** The accents the page offers, default first. */
export const ACCENTS: readonly Accent[] = [
  { id: 'moon', name: 'Moon', accent: '#b9a6ff', accent2: '#7c5cff', soft: '#7c5cff29', glow: '#7c5cff73', pill: '#efeaff' },
  { id: 'aurora', name: 'Aurora', accent: '#7ee7e0', accent2: '#2bb3c0', soft: '#2bb3c029', glow: '#2bb3c073', pill: '#e3fbf9' },
  { id: 'rose', name: 'Rose', accent: '#ffb3d1', accent2: '#e2559a', soft: '#e2559a29', glow: '#e2559a73', pill: '#ffeaf3' },
  { id: 'frost', name: 'Frost', accent: '#b8d4ff', accent2: '#4f7dff', soft: '#4f7dff29', glow: '#4f7dff73', pill: '#e8f0ff' },
];

/** The accent that is in force without a data-accent attribute. */
export const DEFAULT_ACCENT: AccentId = 'moon';
