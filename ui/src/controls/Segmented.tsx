import './Segmented.css';
import type { ReactNode } from 'react';

export interface SegmentOption<V> {
  v: V;
  label: ReactNode;
  title?: string;
}

export interface SegmentedProps<V> {
  value: V;
  options: readonly SegmentOption<V>[];
  onChange: (v: V) => void;
  wide?: boolean;
}

/** One choice among a few. Options are keyed by the text form of their values. */
export function Segmented<V>({ value, options, onChange, wide = false }: SegmentedProps<V>) {
  return (
    <div className={wide ? 'seg wide' : 'seg'} role="group">
      {options.map((o) => {
        const on = o.v === value;
        return (
          <button
            key={String(o.v)}
            type="button"
            className={on ? 'on' : undefined}
            aria-pressed={on}
            title={o.title}
            onClick={() => onChange(o.v)}
          >
            {o.label}
          </button>
        );
      })}
    </div>
  );
}
