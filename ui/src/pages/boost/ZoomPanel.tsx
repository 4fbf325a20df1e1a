import { useState } from 'react';
import { ConfirmDialog } from '../../controls/ConfirmDialog';
import { Fader } from '../../controls/Fader';
import { Icon } from '../../controls/icons';
import { SettingRow } from '../../controls/SettingRow';
import { Toggle } from '../../controls/Toggle';
import { useLive, useSettings } from '../../frame/AppState';
import { keyName } from '../../lib/keys';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Zoom } from '../../types/config';
import { zoomFactor, zoomStatus } from './boostRules';
import { KeyLight } from './KeyLight';
import { KeyRow } from './KeyRow';
import { useStoredCopy } from '../../frame/useStoredCopy';

/** The zoom's settings: its key, its level and a light for the key. */
export function ZoomPanel({ keySeen }: { keySeen: boolean }) {
  const config = useSettings().config as Config;
  const { active, engine } = useLive();
  const zoom = useStoredCopy(config.zoom, (z) => invokeCommand('set_zoom', { zoom: z }));
  const [confirming, setConfirming] = useState(false);
  const working = zoom.working;
  const key = keyName(working.key);

  const change = (fields: Partial<Zoom>) => void zoom.save({ ...zoom.now(), ...fields });

  return (
    <div className="panel">
      <div className="panel-head">
        <h3>
          <Icon name="search" className="h-ico" />
          Zoom
        </h3>
        <div className="row">
          <span className="small muted">{zoomStatus(working, active?.zoom ?? 100)}</span>
          <Toggle
            on={working.enabled}
            title="Zoom"
            onChange={(on) => (on ? setConfirming(true) : change({ enabled: false }))}
          />
        </div>
      </div>
      <div className="srow stack">
        <Fader
          label="Zoom"
          value={working.level}
          min={150}
          max={400}
          step={10}
          neutral={200}
          format={zoomFactor}
          desc="Uses Windows' own Magnifier on the middle of your main screen."
          onChange={(level) => zoom.set({ ...zoom.now(), level })}
          onCommit={(level) => change({ level })}
        />
      </div>
      <KeyRow
        toggle={working.toggle}
        keyCode={working.key}
        toggleDesc="Press once to zoom, again to go back"
        holdDesc="Zoomed only while you hold the key"
        onChange={change}
      />
      {working.enabled && (
        <KeyLight on={keySeen} text={keySeen ? `${key} is down. Brivel sees it.` : `Press ${key} to test.`} />
      )}
      <SettingRow title="Only while a game is running">
        <Toggle on={working.onlyInGame} title="Only while a game is running" onChange={(onlyInGame) => change({ onlyInGame })} />
      </SettingRow>
      <SettingRow title="Smooth zoom" desc="Glides in and out instead of jumping.">
        <Toggle on={working.smooth} title="Smooth zoom" onChange={(smooth) => change({ smooth })} />
      </SettingRow>
      {engine?.zoomError && <div className="small faint">{engine.zoomError}</div>}

      {confirming && (
        <ConfirmDialog
          title="Turn on Zoom?"
          body="Some games treat zooming in as an unfair advantage and ban it. Check your game's rules first."
          confirmLabel="Turn on"
          onConfirm={() => change({ enabled: true })}
          onClose={() => setConfirming(false)}
        />
      )}
    </div>
  );
}
