import './Fader.css';
import type { CSSProperties, ReactNode } from 'react';
import { percentOf } from './percentOf';

export interface FaderProps {
  label: ReactNode;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** The value that means "no change": the fill grows from it and resets go to it. */
  neutral: number;
  format?: (value: number) => string;
  onChange: (value: number) => void;
  /** The value to keep: once at the end of a drag, once per key release. */
  onCommit?: (value: number) => void;
  disabled?: boolean;
  desc?: string;
  fill?: string;
}

/** A labelled slider with a neutral point and a read-out that resets on click. */
export function Fader({
  label, value, min, max, step = 1, neutral, format, onChange, onCommit, disabled = false, desc, fill,
}: FaderProps) {
  const a = percentOf(Math.min(neutral, value), min, max);
  const b = percentOf(Math.max(neutral, value), min, max);
  const style = { '--from': a, '--to': b, '--fill': fill ?? '#fff' } as CSSProperties;

  const reset = () => {
    if (disabled) return;
    onChange(neutral);
    onCommit?.(neutral);
  };
  const commit = (input: HTMLInputElement) => onCommit?.(Number(input.value));

  return (
    <div className={disabled ? 'fader off' : 'fader'}>
      <div className="fader-head">
        <span className="fader-label">{label}</span>
        {/* A button, so that the reset is reachable from the keyboard too. */}
        <button type="button" className="fader-val" title="Click to reset" disabled={disabled} onClick={reset}>
          {format ? format(value) : value}
        </button>
      </div>
      <input
        type="range"
        min={min}
        max={max}
        step={step}
        value={value}
        disabled={disabled}
        style={style}
        aria-label={typeof label === 'string' ? label : undefined}
        onChange={(e) => onChange(Number(e.currentTarget.value))}
        onPointerUp={(e) => commit(e.currentTarget)}
        onKeyUp={(e) => commit(e.currentTarget)}
        onDoubleClick={reset}
      />
      {desc !== undefined && <div className="fader-desc">{desc}</div>}
    </div>
  );
}
