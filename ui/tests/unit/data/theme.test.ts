import { describe, expect, test } from 'vitest';
import { ACCENTS, DEFAULT_ACCENT, THEME_TOKENS } from '../../../src/data/theme';
import { themeCss } from '../../../src/lib/themeCss';

const token = (name: string) => THEME_TOKENS.find((t) => t.name === name)?.value;

describe('accents', () => {
  test('the default accent is the root tokens themselves', () => {
    const moon = ACCENTS.find((a) => a.id === DEFAULT_ACCENT)!;
    expect([moon.accent, moon.accent2, moon.soft, moon.glow, moon.pill])
      .toEqual([token('--accent'), token('--accent-2'), token('--accent-soft'), token('--accent-glow'), token('--pill')]);
  });

  test.each(ACCENTS.map((a) => [a.id, a] as const))('%s: soft and glow are its deeper accent at 16 %% and 45 %%', (_, a) => {
    expect(a.soft).toBe(`${a.accent2}29`);
    expect(a.glow).toBe(`${a.accent2}73`);
  });
});

describe('generated style sheet', () => {
  const css = themeCss(THEME_TOKENS, ACCENTS, DEFAULT_ACCENT);

  test('every token is declared on the root element, with a dark colour scheme', () => {
    const root = css.slice(0, css.indexOf('}'));
    expect(root).toContain('color-scheme: dark;');
    for (const t of THEME_TOKENS) expect(root).toContain(`${t.name}: ${t.value};`);
  });

  test('each other accent overrides exactly its five tokens', () => {
    expect(css).not.toContain('data-accent="moon"');
    for (const a of ACCENTS.filter((x) => x.id !== DEFAULT_ACCENT)) {
      const block = css.slice(css.indexOf(`[data-accent="${a.id}"]`)).split('}')[0];
      expect(block.match(/--[\w-]+:/g)).toEqual(['--accent:', '--accent-2:', '--accent-soft:', '--accent-glow:', '--pill:']);
      expect(block).toContain(`--accent: ${a.accent};`);
      expect(block).toContain(`--pill: ${a.pill};`);
    }
  });
});
