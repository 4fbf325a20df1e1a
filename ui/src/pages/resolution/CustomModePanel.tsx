import { useState } from 'react';
import { useToast } from '../../frame/AppState';
import { customSetting } from '../../displays/modeChoices';
import type { Setting } from '../../types/config';
import type { DisplayInfo } from '../../types/system';

const digits = (text: string) => text.replace(/\D/g, '');

export interface CustomModePanelProps {
  d: DisplayInfo;
  stretchWish: boolean;
  onTry: (setting: Setting) => void;
}

/** A size and rate typed by hand; only modes the display reports can be tried. */
export function CustomModePanel({ d, stretchWish, onTry }: CustomModePanelProps) {
  const toast = useToast();
  const [width, setWidth] = useState('');
  const [height, setHeight] = useState('');
  const [rate, setRate] = useState('');

  const apply = () => {
    const found = customSetting(d, Number(width), Number(height), Number(rate), stretchWish);
    if ('error' in found) toast('bad', found.error);
    else onTry(found.setting);
  };
  const field = (label: string, value: string, set: (v: string) => void, cls = 'res-num') => (
    <input
      className={`input ${cls}`}
      aria-label={label}
      placeholder={cls === 'res-num' ? label : undefined}
      inputMode="numeric"
      value={value}
      onChange={(e) => set(digits(e.currentTarget.value))}
    />
  );

  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Custom</h3>
      </div>
      <div className="row wrap res-custom">
        {field('Width', width, setWidth)}
        <span className="muted">×</span>
        {field('Height', height, setHeight)}
        <span className="small muted">at</span>
        {field('Rate', rate, setRate, 'res-num rate')}
        <span className="small muted">Hz</span>
        <button type="button" className="btn" disabled={width === '' || height === ''} onClick={apply}>Apply</button>
      </div>
    </div>
  );
}
