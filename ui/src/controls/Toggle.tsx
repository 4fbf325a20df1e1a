import './Toggle.css';
export interface ToggleProps {
  on: boolean;
  onChange: (on: boolean) => void;
  disabled?: boolean;
  /** An action is running: no presses, and the knob pulses. */
  busy?: boolean;
  title?: string;
}

/** An on/off switch that never changes by itself: the caller passes the new state back. */
export function Toggle({ on, onChange, disabled = false, busy = false, title }: ToggleProps) {
  const cls = ['toggle', on && 'on', busy && 'busy'].filter(Boolean).join(' ');
  return (
    <button
      type="button"
      className={cls}
      role="switch"
      aria-checked={on}
      aria-busy={busy || undefined}
      disabled={disabled || busy}
      title={title}
      onClick={() => onChange(!on)}
    >
      <span className="track">
        <span className="thumb" />
      </span>
    </button>
  );
}
