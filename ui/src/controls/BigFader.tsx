import './Fader.css';
import type { CSSProperties } from 'react';
import { percentOf } from './percentOf';

export interface FaderTick {
  at: number;
  label: string;
  /** Also draw a short line up into the track. */
  mark?: boolean;
}

export interface BigFaderProps {
  value: number;
  min: number;
  max: number;
  onChange: (value: number) => void;
  onCommit?: (value: number) => void;
  ticks?: readonly FaderTick[];
  /** CSS colour stops of the fill, fitted into the filled part; white when absent. */
  gradient?: string;
  disabled?: boolean;
  /** Accessibility label; the callers show the value themselves. */
  label?: string;
}

/** The large slider, filled from its left end, with tick labels under the track. */
export function BigFader({ value, min, max, onChange, onCommit, ticks = [], gradient, disabled = false, label }: BigFaderProps) {
  const style = {
    '--to': percentOf(value, min, max),
    '--grad': `linear-gradient(to right, ${gradient ?? '#fff, #fff'})`,
  } as CSSProperties;
  const commit = (input: HTMLInputElement) => onCommit?.(Number(input.value));
  const last = ticks.length - 1;

  return (
    <div className={disabled ? 'bigfader off' : 'bigfader'}>
      <input
        type="range"
        min={min}
        max={max}
        step={1}
        value={value}
        disabled={disabled}
        style={style}
        aria-label={label}
        onChange={(e) => onChange(Number(e.currentTarget.value))}
        onPointerUp={(e) => commit(e.currentTarget)}
        onKeyUp={(e) => commit(e.currentTarget)}
      />
      {ticks.length > 0 && (
        <div className="ticks">
          {ticks.map((t, i) => (
            <span
              key={t.at}
              className={[t.mark && 'mark', i === 0 && 'first', i === last && i > 0 && 'last'].filter(Boolean).join(' ') || undefined}
              style={{ left: percentOf(t.at, min, max) }}
            >
              {t.label}
            </span>
          ))}
        </div>
      )}
    </div>
  );
}
