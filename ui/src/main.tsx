import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import 'virtual:theme-tokens.css';
import './styles/base.css';
import './styles/panel.css';
import './styles/buttons.css';
import './styles/fields.css';
import './styles/notes.css';
import './styles/chips.css';
import { AppRoot } from './frame/AppRoot';
import { CrosshairOverlay } from './frame/CrosshairOverlay';
import { pageMode } from './lib/frameRules';
import { windowLabel } from './shell/host';

// Decided once: a window never changes its role.
const mode = pageMode(windowLabel(), window.location.search);
if (mode === 'overlay') document.documentElement.classList.add('overlay');

createRoot(document.getElementById('root')!).render(
  <StrictMode>{mode === 'overlay' ? <CrosshairOverlay /> : <AppRoot />}</StrictMode>,
);
