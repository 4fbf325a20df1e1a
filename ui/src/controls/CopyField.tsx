import './CopyField.css';
import type { FocusEvent } from 'react';
import { copyText } from './copyText';
import { Icon } from './icons';

export interface CopyFieldProps {
  /** The field's accessibility label. */
  label: string;
  value: string;
  /** Called once the text is on the clipboard; a refused copy calls nothing. */
  onCopied: () => void;
  /** Show the whole text over as many lines as it needs, rather than one line that scrolls. */
  wrap?: boolean;
}

/** A read-only code or link, all selected when it gets the focus, with a small button that copies it. */
export function CopyField({ label, value, onCopied, wrap = false }: CopyFieldProps) {
  const field = {
    'aria-label': label,
    readOnly: true,
    value,
    onFocus: (e: FocusEvent<HTMLInputElement | HTMLTextAreaElement>) => e.currentTarget.select(),
  };
  return (
    <div className={wrap ? 'row copy-wrap' : 'row'}>
      {wrap ? <textarea className="input mono grow" rows={1} {...field} /> : <input className="input mono grow" {...field} />}
      <button type="button" className="btn sm" onClick={() => void copyText(value).then((ok) => ok && onCopied())}>
        <Icon name="copy" />
        Copy
      </button>
    </div>
  );
}
