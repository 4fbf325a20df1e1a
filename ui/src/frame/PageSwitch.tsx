import type { ComponentType } from 'react';

/**
 * The page shown for each page id. A page joins this table when it is built; until
 * then, and for any id that names no page, the page area stays empty.
 */
const PAGES = new Map<string, ComponentType>([]);

export function PageSwitch({ page }: { page: string }) {
  const Page = PAGES.get(page);
  return Page ? <Page /> : null;
}
