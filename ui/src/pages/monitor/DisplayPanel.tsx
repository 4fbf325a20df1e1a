import { Icon } from '../../controls/icons';
import { SettingRow } from '../../controls/SettingRow';
import { Toggle } from '../../controls/Toggle';
import { aspectLabel, displayLabel, displayName, modeLabel } from '../../displays/displayText';
import type { DisplayInfo } from '../../types/system';
import { hdrText, modesLine, stretchLine } from './monitorRules';

export interface DisplayPanelProps {
  d: DisplayInfo;
  /** The HDR switch was flipped: asks first, switches nothing yet. */
  onHdr: (on: boolean) => void;
}

/** One display: its mode now, what it reports, and its HDR switch. */
export function DisplayPanel({ d, onHdr }: DisplayPanelProps) {
  const m = d.current.mode;
  return (
    <div className="panel">
      <h3>
        {displayName(d)}
        {d.primary && <span className="badge accent mon-main">Main</span>}
      </h3>
      <div className="small faint">{displayLabel(d.device)}</div>
      <dl className="mon-facts">
        <dt>Now</dt>
        <dd>{`${modeLabel(m)} \u00b7 ${m.hz} Hz \u00b7 ${aspectLabel(m.width, m.height)}${d.current.stretch ? ' \u00b7 stretched' : ''}`}</dd>
        <dt>Modes</dt>
        <dd>{modesLine(d)}</dd>
        <dt>Stretch</dt>
        <dd>{stretchLine(d)}</dd>
      </dl>
      {d.hdr && (
        <div className="mon-hdr">
          <SettingRow
            title={
              <span className="row mon-hdr-title">
                <Icon name="sun" size={15} className={d.hdr.enabled ? 'sun on' : 'sun'} />
                HDR
              </span>
            }
            desc={hdrText(d.hdr)}
          >
            <Toggle on={d.hdr.enabled} disabled={!d.hdr.supported} title="HDR" onChange={onHdr} />
          </SettingRow>
        </div>
      )}
    </div>
  );
}
