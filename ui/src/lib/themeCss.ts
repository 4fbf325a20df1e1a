import type { Accent, ThemeToken } from '../data/theme';

/**
 * The style sheet's custom properties, written from the token tables: the default
 * values on the root element, and each other accent's five tokens under its attribute.
 */
export function themeCss(tokens: readonly ThemeToken[], accents: readonly Accent[], defaultAccent: string): string {
  const root = tokens.map((t) => `  ${t.name}: ${t.value};`).join('\n');
  const overrides = accents
    .filter((a) => a.id !== defaultAccent)
    .map(
      (a) =>
        `:root[data-accent="${a.id}"] {\n` +
        `  --accent: ${a.accent};\n  --accent-2: ${a.accent2};\n  --accent-soft: ${a.soft};\n` +
        `  --accent-glow: ${a.glow};\n  --pill: ${a.pill};\n}`,
    )
    .join('\n');
  return `:root {\n  color-scheme: dark;\n${root}\n}\n${overrides}\n`;
}
