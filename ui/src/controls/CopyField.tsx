import { copyText } from './copyText';
import { Icon } from './icons';

export interface CopyFieldProps {
  /** The field's accessibility label. */
  label: string;
  value: string;
  /** Called once the text is on the clipboard; a refused copy calls nothing. */
  onCopied: () => void;
}

/** A read-only code or link, all selected when it gets the focus, with a small button that copies it. */
export function CopyField({ label, value, onCopied }: CopyFieldProps) {
  return (
    <div className="row">
      <input
        className="input mono grow"
        aria-label={label}
        readOnly
        value={value}
        onFocus={(e) => e.currentTarget.select()}
      />
      <button type="button" className="btn sm" onClick={() => void copyText(value).then((ok) => ok && onCopied())}>
        <Icon name="copy" />
        Copy
      </button>
    </div>
  );
}
