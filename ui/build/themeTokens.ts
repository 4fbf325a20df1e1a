// Serves the style sheet's design tokens as a CSS module generated from the typed token
// tables, so the tables stay the one place where a token's value is written.
import type { Plugin } from 'vite';
import { ACCENTS, DEFAULT_ACCENT, THEME_TOKENS } from '../src/data/theme';
import { themeCss } from '../src/lib/themeCss';

const ID = 'virtual:theme-tokens.css';
const RESOLVED = '\0virtual:theme-tokens.css';

export function themeTokens(): Plugin {
  return {
    name: 'brivel-theme-tokens',
    resolveId(id) {
      return id === ID ? RESOLVED : undefined;
    },
    load(id) {
      return id === RESOLVED ? themeCss(THEME_TOKENS, ACCENTS, DEFAULT_ACCENT) : undefined;
    },
  };
}
