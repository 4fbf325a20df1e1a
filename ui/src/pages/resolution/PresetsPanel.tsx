import { Icon } from '../../controls/icons';
import { COMPETITIVE_PRESETS } from '../../data/competitivePresets';
import { aspectLabel, modeLabel } from '../../displays/displayText';
import { presetOn } from '../../displays/modeChoices';
import type { Setting } from '../../types/config';
import type { DisplayInfo } from '../../types/system';

export interface PresetsPanelProps {
  d: DisplayInfo;
  onTry: (setting: Setting) => void;
}

/** Native and the two stretched 4:3 sizes that competitive players use. */
export function PresetsPanel({ d, onTry }: PresetsPanelProps) {
  const hdrOn = d.hdr?.enabled === true;
  return (
    <div className="panel res-presets">
      <div className="panel-head">
        <h3>Competitive presets</h3>
        <span className="small faint">Shooters and survival games</span>
      </div>
      {COMPETITIVE_PRESETS.map((p) => {
        const { mode, inUse, setting } = presetOn(d, p);
        return (
          <div key={p.name} className="preset">
            <div className="grow">
              <div>
                <b>{p.name}</b>
                {mode && <span className="muted">{` ${modeLabel(mode)} \u00b7 ${aspectLabel(mode.width, mode.height)}`}</span>}
              </div>
              <div className="small muted">{mode ? p.text : "Your display doesn't report this mode."}</div>
            </div>
            {inUse ? (
              <span className="badge good">
                <Icon name="check" />
                In use
              </span>
            ) : (
              <button type="button" className="btn sm" disabled={!setting} onClick={() => setting && onTry(setting)}>Use</button>
            )}
          </div>
        );
      })}
      <div className="foot-note">
        <Icon name="info" />
        <span>
          {`HDR is ${hdrOn ? 'on' : 'off'} on this display. For stretched in-game, set the same resolution in the game too. `}
          {'On NVIDIA, if you still see black bars, set scaling to \u201cFull-screen\u201d on \u201cGPU\u201d in NVIDIA Control Panel.'}
        </span>
      </div>
    </div>
  );
}
