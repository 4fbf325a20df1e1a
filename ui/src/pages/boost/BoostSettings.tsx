import { Fader } from '../../controls/Fader';
import { Icon } from '../../controls/icons';
import { KeyCapture } from '../../controls/KeyCapture';
import { Segmented } from '../../controls/Segmented';
import { SettingRow } from '../../controls/SettingRow';
import { Toggle } from '../../controls/Toggle';
import { BOOST_METHODS, MAX_BOOST_SETUPS } from '../../data/boostChoices';
import { DARK_TINTS } from '../../data/darkTints';
import { useLive, useSettings, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { keyName } from '../../lib/keys';
import { invokeCommand } from '../../shell/bridge';
import type { BoostLook, Config, DarkBoost, DarkTintId } from '../../types/config';
import {
  currentSetup, gammaInUse, shownSetups, storedMethod, whitePointPercent, withCurrent, withNewSetup,
} from './boostRules';
import { KeyLight } from './KeyLight';
import { KeyRow } from './KeyRow';

const TINT_OPTIONS = DARK_TINTS.map((t) => ({
  v: t.id,
  label: (
    <>
      <span className="sw" style={{ background: t.swatch }} />
      {t.name}
    </>
  ),
}));

export interface BoostSettingsProps {
  boost: DarkBoost;
  keySeen: boolean;
  /** Whether Windows allows the whole gamma range; null while unknown. */
  fullRange: boolean | null;
  onFullRange: (full: boolean) => void;
  saveBoost: (boost: DarkBoost) => void;
  editSetupLook: (fields: Partial<BoostLook>, store?: boolean) => void;
  onRename: (index: number) => void;
  onDelete: () => void;
}

/** The Dira Zured panel: the current setup's look, its key, where it works and the saved setups. */
export function BoostSettings({
  boost, keySeen, fullRange, onFullRange, saveBoost, editSetupLook, onRename, onDelete,
}: BoostSettingsProps) {
  const config = useSettings().config as Config;
  const { active, engine } = useLive();
  const toast = useToast();
  const look = currentSetup(boost).look;
  const setups = shownSetups(boost);
  const method = storedMethod(config.darkBoost);
  const key = keyName(boost.key);

  const unlock = async () => {
    try {
      const full = await invokeCommand('gamma_range_unlock');
      onFullRange(full);
      if (full) toast('good', 'Full gamma range allowed. Restart your PC if the boost still looks capped.');
      else toast('info', "Windows didn't save it.");
    } catch (e) {
      toast('bad', errorText(e));
    }
  };

  return (
    <div className="panel">
      <SettingRow title="Color" stack>
        <div className="tints grow">
          <Segmented<DarkTintId> wide value={look.tint} options={TINT_OPTIONS} onChange={(tint) => editSetupLook({ tint })} />
        </div>
      </SettingRow>
      <div className="srow stack">
        <Fader
          label="Strength"
          value={look.strength}
          min={1}
          max={100}
          neutral={1}
          format={(v) => `${v}%`}
          onChange={(strength) => editSetupLook({ strength }, false)}
          onCommit={(strength) => editSetupLook({ strength })}
        />
        <div className="whiteat">
          {'Turns white above '}
          <b>{`${whitePointPercent(look)}%`}</b>
          {' brightness'}
        </div>
      </div>
      <div className="srow stack">
        <Fader
          label="Black level"
          value={look.black}
          min={0}
          max={100}
          neutral={0}
          format={(v) => (v === 0 ? 'Off' : `${v}%`)}
          desc="Higher keeps the darkest spots black instead of gray."
          onChange={(black) => editSetupLook({ black }, false)}
          onCommit={(black) => editSetupLook({ black })}
        />
      </div>
      <SettingRow title="Keep my colors" desc="Your saturation and look stay on top of the boost.">
        <Toggle on={look.keepColors} title="Keep my colors" onChange={(keepColors) => editSetupLook({ keepColors })} />
      </SettingRow>
      <KeyRow
        toggle={boost.toggle}
        keyCode={boost.key}
        toggleDesc="Press once for on, again for off"
        holdDesc="On only while you hold the key"
        onChange={(change) => saveBoost({ ...boost, ...change })}
      />
      {boost.enabled && (
        <KeyLight
          on={keySeen}
          text={keySeen
            ? `${key} is down. Brivel sees it.`
            : `Press ${key} to test. The light turns on when Brivel sees it, also while a game is in front.`}
        />
      )}
      <SettingRow
        title="Works in"
        desc="Exclusive fullscreen hides Windows' color filter. Auto switches the boost to the gamma ramp while such a game is in front."
        stack
      >
        <div className="col grow">
          <Segmented wide value={method} options={BOOST_METHODS} onChange={(m) => saveBoost({ ...boost, method: m })} />
          {method !== 'filter' && fullRange === false && (
            <div className="note-row">
              <Icon name="shield-check" />
              <span>Windows caps how far the gamma ramp can go, so a strong boost gets weaker there. Allow the full range once (asks for admin).</span>
              <button type="button" className="btn sm" onClick={() => void unlock()}>Allow full range</button>
            </div>
          )}
          {gammaInUse(method, active?.exclusive ?? false) && engine?.toneError && (
            <div className="small faint">{engine.toneError}</div>
          )}
        </div>
      </SettingRow>
      <SettingRow
        title="Only while a game is running"
        desc="The key does nothing on the desktop. A game counts when it has a look in Games or runs fullscreen."
      >
        <Toggle on={boost.onlyInGame} title="Only while a game is running" onChange={(onlyInGame) => saveBoost({ ...boost, onlyInGame })} />
      </SettingRow>
      <SettingRow title="Smooth fade" desc="Fades in and out in about a sixth of a second. No sudden flash.">
        <Toggle on={boost.smooth} title="Smooth fade" onChange={(smooth) => saveBoost({ ...boost, smooth })} />
      </SettingRow>
      <SettingRow title="Saved setups" desc="The sliders above save into the one you pick." stack>
        <div className="chips-row">
          {setups.map((s, i) => (
            <button
              key={i}
              type="button"
              className={i === boost.current ? 'setup-chip on' : 'setup-chip'}
              title="Double-click to rename"
              onClick={() => saveBoost(withCurrent(boost, i))}
              onDoubleClick={() => onRename(i)}
            >
              {s.name}
            </button>
          ))}
          <button
            type="button"
            className="btn sm"
            disabled={setups.length >= MAX_BOOST_SETUPS}
            onClick={() => saveBoost(withNewSetup(boost))}
          >
            <Icon name="plus" />
            Save new
          </button>
          <button type="button" className="btn sm ghost" disabled={setups.length <= 1} onClick={onDelete}>
            <Icon name="trash" />
            Delete
          </button>
        </div>
      </SettingRow>
      <SettingRow title="Next setup key" desc="Cycles through your setups while you play.">
        <KeyCapture value={boost.nextKey} allowClear onChange={(code) => saveBoost({ ...boost, nextKey: code })} />
      </SettingRow>
    </div>
  );
}
