import { Icon, type IconName } from './icons';

export interface PasteFieldProps {
  /** The field's accessibility label. */
  label: string;
  placeholder: string;
  value: string;
  onChange: (text: string) => void;
  /** The button's icon and text; the button is disabled while the field is blank. */
  icon: IconName;
  action: string;
  onUse: () => void;
  /** Enter in the field, blank or not. */
  onEnter?: () => void;
  /** The small button instead of the plain one. */
  small?: boolean;
}

/** A monospaced field for a pasted code, with the button that reads it. */
export function PasteField({ label, placeholder, value, onChange, icon, action, onUse, onEnter, small = false }: PasteFieldProps) {
  return (
    <div className="row">
      <input
        className="input mono grow"
        aria-label={label}
        placeholder={placeholder}
        spellCheck={false}
        value={value}
        onChange={(e) => onChange(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') onEnter?.();
        }}
      />
      <button type="button" className={small ? 'btn sm' : 'btn'} disabled={value.trim() === ''} onClick={onUse}>
        <Icon name={icon} />
        {action}
      </button>
    </div>
  );
}
