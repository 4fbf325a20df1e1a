import type { ReactNode } from 'react';
import { BigFader, type FaderTick } from '../../controls/BigFader';

export interface HeroFaderProps {
  label: string;
  /** What stands right of the label: a note, and perhaps a switch. */
  head: ReactNode;
  value: number;
  min: number;
  max: number;
  gradient: string;
  ticks: readonly FaderTick[];
  /** Shown in place of the big number while the slider is off; absent while it is on. */
  off?: string;
  onChange: (value: number) => void;
  onCommit: (value: number) => void;
}

/** One half of the Color page's hero: a label, the value in big type and its large slider. */
export function HeroFader({ label, head, value, min, max, gradient, ticks, off, onChange, onCommit }: HeroFaderProps) {
  return (
    <div>
      <div className="hero-top">
        <span>{label}</span>
        {head}
      </div>
      {off === undefined ? (
        <div className="big-num">
          {value}
          <span className="unit">%</span>
        </div>
      ) : (
        <div className="big-num off">{off}</div>
      )}
      <BigFader
        label={label}
        value={value}
        min={min}
        max={max}
        gradient={gradient}
        ticks={ticks}
        disabled={off !== undefined}
        onChange={onChange}
        onCommit={onCommit}
      />
    </div>
  );
}
