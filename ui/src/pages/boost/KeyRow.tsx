import { KeyCapture } from '../../controls/KeyCapture';
import { Segmented } from '../../controls/Segmented';
import { SettingRow } from '../../controls/SettingRow';
import { KEY_MODES } from '../../data/boostChoices';

export interface KeyRowProps {
  toggle: boolean;
  keyCode: number;
  /** What the key does when a press switches, and when it lasts while held. */
  toggleDesc: string;
  holdDesc: string;
  onChange: (change: { toggle: boolean } | { key: number }) => void;
}

/** The key of a feature that works while held or switches on a press: its way of working and the key. */
export function KeyRow({ toggle, keyCode, toggleDesc, holdDesc, onChange }: KeyRowProps) {
  return (
    <SettingRow title="Key" desc={toggle ? toggleDesc : holdDesc} stack>
      <div className="row">
        <Segmented value={toggle} options={KEY_MODES} onChange={(t) => onChange({ toggle: t })} />
        <KeyCapture value={keyCode} onChange={(key) => onChange({ key })} />
      </div>
    </SettingRow>
  );
}
