// What the Boost & Zoom page derives from the Dira Zured and zoom records, and the
// records its edits make. Every edit keeps the rest of the record as it was.
import { BOOST_SETUP_NAME_MAX, DEFAULT_BOOST_SETUP } from '../../data/boostChoices';
import { keyName } from '../../lib/keys';
import { boostWhitePoint } from '../../lib/lookMatrix';
import { roundHalfUp } from '../../lib/numbers';
import type { BoostLook, BoostMethod, BoostSetup, DarkBoost, Zoom } from '../../types/config';

/** The setups shown: a hand-edited empty list shows the one the core would store. */
export function shownSetups(boost: Pick<DarkBoost, 'setups'>): BoostSetup[] {
  return boost.setups.length > 0 ? boost.setups : [DEFAULT_BOOST_SETUP];
}

/** The index that the sliders edit: `current`, or the first setup when it indexes none. */
export function editedIndex(boost: Pick<DarkBoost, 'setups' | 'current'>): number {
  return boost.current >= 0 && boost.current < shownSetups(boost).length ? boost.current : 0;
}

export function currentSetup(boost: Pick<DarkBoost, 'setups' | 'current'>): BoostSetup {
  return shownSetups(boost)[editedIndex(boost)];
}

/** The current setup with some of its look's fields changed. */
export function withSetupLook(boost: DarkBoost, fields: Partial<BoostLook>): DarkBoost {
  const at = editedIndex(boost);
  const setups = shownSetups(boost).map((s, i) => (i === at ? { ...s, look: { ...s.look, ...fields } } : s));
  return { ...boost, setups };
}

export function withCurrent(boost: DarkBoost, index: number): DarkBoost {
  return { ...boost, setups: shownSetups(boost), current: index };
}

/** A new setup "Setup N" with a copy of the current look, made current. */
export function withNewSetup(boost: DarkBoost): DarkBoost {
  const setups = shownSetups(boost);
  const added = { name: `Setup ${setups.length + 1}`, look: { ...currentSetup(boost).look } };
  return { ...boost, setups: [...setups, added], current: setups.length };
}

/** The list without the current setup; the first setup becomes current. */
export function withoutCurrentSetup(boost: DarkBoost): DarkBoost {
  const at = editedIndex(boost);
  return { ...boost, setups: shownSetups(boost).filter((_, i) => i !== at), current: 0 };
}

export const setupName = (text: string): string => [...text.trim()].slice(0, BOOST_SETUP_NAME_MAX).join('');

export function withRenamedSetup(boost: DarkBoost, index: number, text: string): DarkBoost {
  const setups = shownSetups(boost).map((s, i) => (i === index ? { ...s, name: setupName(text) } : s));
  return { ...boost, setups };
}

/** The input brightness, in percent, above which the boost shows full white. */
export const whitePointPercent = (look: Pick<BoostLook, 'strength' | 'black'>): number =>
  roundHalfUp(boostWhitePoint(look) * 100);

/** The method in force is the stored one: the choice moves when the core has answered. */
export const storedMethod = (boost: Partial<Pick<DarkBoost, 'method'>>): BoostMethod => boost.method ?? 'auto';

/** The boost goes through the gamma ramp: always, or in Auto while an exclusive game is in front. */
export const gammaInUse = (method: BoostMethod, exclusive: boolean): boolean =>
  method === 'gamma' || (method === 'auto' && exclusive);

/** A zoom factor such as "2.0x" from a percentage. */
export const zoomFactor = (percent: number): string => `${(roundHalfUp(percent / 10) / 10).toFixed(1)}x`;

export function boostStatus(boost: Pick<DarkBoost, 'enabled' | 'toggle' | 'key'>, boosting: boolean): string {
  if (!boost.enabled) return 'Off';
  if (boosting) return 'Boosting now';
  return `Ready · ${boost.toggle ? 'press' : 'hold'} ${keyName(boost.key)}`;
}

export function zoomStatus(zoom: Pick<Zoom, 'enabled' | 'toggle' | 'key'>, zoomPercent: number): string {
  if (!zoom.enabled) return 'Off';
  if (zoomPercent > 100) return `Zoomed ${zoomFactor(zoomPercent)}`;
  return `${zoom.toggle ? 'Press' : 'Hold'} ${keyName(zoom.key)}`;
}
