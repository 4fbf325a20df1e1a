import './CrosshairPage.css';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { Toggle } from '../../controls/Toggle';
import { CROSSHAIR_DEFAULTS } from '../../data/crosshairs';
import { useLive, useSettings } from '../../frame/AppState';
import { useStoredCopy } from '../../frame/useStoredCopy';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Crosshair } from '../../types/config';
import { CrosshairPreview } from './CrosshairPreview';
import { CrosshairSettings, type PatchCrosshair } from './CrosshairSettings';
import { CrosshairShare } from './CrosshairShare';
import { crosshairStatus } from './crosshairRules';
import { ReadyCrosshairs } from './ReadyCrosshairs';

/** The crosshair overlay: on or off, its look, a live preview, ready-made ones and codes. */
export function CrosshairPage() {
  const config = useSettings().config as Config;
  const { active } = useLive();
  const crosshair = useStoredCopy<Crosshair>(
    config.crosshair ?? CROSSHAIR_DEFAULTS,
    (c) => invokeCommand('set_crosshair', { crosshair: c }),
  );
  const working = crosshair.working;
  // Every store sends the whole record; a change without the flag only redraws.
  const commitCrosshair = (c: Crosshair) => void crosshair.save(c);
  const patchCrosshair: PatchCrosshair = (change, store = true) => {
    const merged = { ...crosshair.now(), ...change };
    if (store) commitCrosshair(merged);
    else crosshair.set(merged);
  };

  return (
    <>
      <PageHeader
        title="Crosshair"
        sub="Drawn on top of your screen in its own window, never inside the game. It stays off until you turn it on."
      >
        <span className="small muted">{crosshairStatus(working)}</span>
        <Toggle on={working.enabled} title="Crosshair" onChange={(enabled) => patchCrosshair({ enabled })} />
      </PageHeader>
      <div className="split">
        <CrosshairSettings c={working} patch={patchCrosshair} />
        <div className="col xh-side">
          <CrosshairPreview c={working} look={config.defaultLook} />
          <ReadyCrosshairs c={working} onPick={commitCrosshair} />
          <CrosshairShare c={working} onImport={commitCrosshair} />
          <div className="panel">
            <div className="warnline">
              <Icon name="triangle-exclamation-point" />
              <span>
                Some games don't allow a replaced crosshair. Check your game's rules first.
                {active?.exclusive && ' A game in exclusive fullscreen is in front: switch it to borderless to see the crosshair.'}
              </span>
            </div>
            <div className="foot-note">Shows over borderless and windowed games. It never reads or writes a game's memory.</div>
          </div>
        </div>
      </div>
    </>
  );
}
