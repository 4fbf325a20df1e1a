import { lazy, Suspense, type ComponentType } from 'react';
import type { PageId } from '../data/navPages';
import { BoostZoomPage } from '../pages/boost/BoostZoomPage';
import { ColorPage } from '../pages/color/ColorPage';
import { CrosshairPage } from '../pages/crosshair/CrosshairPage';
import { CustomizePage } from '../pages/customize/CustomizePage';
import { GamesPage } from '../pages/games/GamesPage';
import { LibraryPage } from '../pages/library/LibraryPage';
import { MonitorPage } from '../pages/monitor/MonitorPage';
import { MorePage } from '../pages/more/MorePage';
import { PhonePage } from '../pages/phone/PhonePage';
import { ResolutionPage } from '../pages/resolution/ResolutionPage';

// The Ask page and the assistant behind it are fetched the first time the page opens, so the
// page's first load stays small.
const AskPage = lazy(() => import('../pages/ask/AskPage').then((m) => ({ default: m.AskPage })));

/**
 * The page shown for each page id. A page joins this table when it is built; until
 * then the page area stays empty.
 */
const PAGES: Partial<Record<PageId, ComponentType>> = {
  color: ColorPage,
  ask: AskPage,
  library: LibraryPage,
  resolution: ResolutionPage,
  monitor: MonitorPage,
  customize: CustomizePage,
  crosshair: CrosshairPage,
  games: GamesPage,
  boost: BoostZoomPage,
  phone: PhonePage,
  settings: MorePage,
};

export function PageSwitch({ page }: { page: PageId }) {
  const Page = PAGES[page];
  return Page ? <Suspense fallback={null}><Page /></Suspense> : null;
}
