import { useState } from 'react';
import { Segmented } from '../../controls/Segmented';
import { aspectLabel, displayName, megapixels, modeLabel } from '../../displays/displayText';
import { currentChoice, pickerView, rateFor, type PickerChoice } from '../../displays/modeChoices';
import type { Setting } from '../../types/config';
import type { DisplayInfo } from '../../types/system';
import { CustomModePanel } from './CustomModePanel';
import { PresetsPanel } from './PresetsPanel';

const FILL_CHOICES = [
  { v: false, label: 'Keep shape' },
  { v: true, label: 'Stretch' },
] as const;

export interface ModePickerProps {
  d: DisplayInfo;
  onTry: (setting: Setting) => void;
}

/** Sizes, rates and stretch of one display. Its holder rebuilds it when the display or its setting changes. */
export function ModePicker({ d, onTry }: ModePickerProps) {
  const [choice, setChoice] = useState<PickerChoice>(() => currentChoice(d));
  const view = pickerView(d, choice);
  const current = d.current;
  const currentSize = modeLabel(current.mode);
  const nativeNow = view.native !== undefined && currentSize === modeLabel(view.native);
  const currentAspect = aspectLabel(current.mode.width, current.mode.height);
  const pick = (size: string) => setChoice((c) => ({ ...c, size, rate: rateFor(d.modes, size, c.rate) }));

  return (
    <div className="split">
      <div className="col res-main">
        <div className="panel">
          <div className="res-now">
            <div className="grow">
              <div className="small muted">Now on {displayName(d)}</div>
              <div className="res-big">{currentSize}</div>
              <div className="small muted">
                {`${current.mode.hz} Hz \u00b7 ${currentAspect} \u00b7 `}
                {nativeNow ? 'native' : current.stretch ? 'stretched' : 'scaled'}
              </div>
            </div>
            <div className="res-aspect">
              <div className="res-aspect-box">
                <span className="tiny">{currentAspect}</span>
                <b>{megapixels(current.mode)}</b>
              </div>
              <div className="tiny faint">
                {current.stretch ? 'stretched to fill' : nativeNow ? 'fills the panel' : 'black bars or scaled'}
              </div>
            </div>
          </div>

          <div className="res-heading">
            <h3>Resolution</h3>
            <span className="small faint">{`${view.sizes.length} resolutions, ${d.modes.length} modes`}</span>
          </div>
          <div className="res-grid sizes">
            {view.sizes.map((m) => {
              const size = modeLabel(m);
              const aspect = aspectLabel(m.width, m.height);
              const cls = ['res-btn', size === choice.size && 'on', size === currentSize && 'now'].filter(Boolean).join(' ');
              return (
                <button key={size} type="button" className={cls} aria-pressed={size === choice.size} onClick={() => pick(size)}>
                  {size}
                  {aspect !== '16:9' && <small>{aspect}</small>}
                </button>
              );
            })}
          </div>

          <div className="res-heading">
            <h3>Refresh rate</h3>
            <span className="small faint">Highest first</span>
          </div>
          <div className="res-grid rates">
            {view.rates.map((hz) => (
              <button
                key={hz}
                type="button"
                className={hz === choice.rate ? 'res-btn on' : 'res-btn'}
                aria-pressed={hz === choice.rate}
                onClick={() => setChoice((c) => ({ ...c, rate: hz }))}
              >
                {hz} Hz
              </button>
            ))}
          </div>

          {!view.nativeSelected && (
            <>
              <div className="res-heading">
                <h3>Fill the screen</h3>
                <span className="small faint">
                  {view.stretchOffered ? 'This display can stretch it' : 'Not offered for this resolution'}
                </span>
              </div>
              <Segmented
                value={view.effectiveStretch}
                options={FILL_CHOICES}
                onChange={(stretchWish) => setChoice((c) => ({ ...c, stretchWish }))}
              />
            </>
          )}

          <div className="res-apply">
            <span className="small muted">You get 15 seconds to keep a change. Otherwise it goes back by itself.</span>
            <button
              type="button"
              className="btn primary"
              disabled={!view.changed}
              onClick={() => view.selected && onTry({ mode: view.selected, stretch: view.effectiveStretch })}
            >
              Apply
            </button>
          </div>
        </div>
        <CustomModePanel d={d} stretchWish={choice.stretchWish} onTry={onTry} />
      </div>
      <PresetsPanel d={d} onTry={onTry} />
    </div>
  );
}
