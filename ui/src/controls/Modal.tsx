import './Modal.css';
import { useEffect, useId, type ReactNode } from 'react';
import { Icon } from './icons';

export interface ModalProps {
  title: string;
  sub?: ReactNode;
  icon?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
  /** Without it the dialog has no close button and ignores Escape and the backdrop. */
  onClose?: () => void;
  wide?: boolean;
}

/** A dialog frame. It has no open state: the caller shows it by drawing it. */
export function Modal({ title, sub, icon, children, footer, onClose, wide = false }: ModalProps) {
  const titleId = useId();
  useEffect(() => {
    if (!onClose) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key === 'Escape') onClose();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onClose]);

  return (
    <div
      className="overlay"
      // Only a press that starts on the backdrop closes: a drag that began inside the
      // box and ends outside it is not a request to close.
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose?.();
      }}
    >
      <div className={wide ? 'modal wide' : 'modal'} role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <div className="m-head">
          {icon}
          <div className="grow">
            <h2 id={titleId}>{title}</h2>
            {sub !== undefined && <div className="sub">{sub}</div>}
          </div>
          {onClose && (
            <button type="button" className="btn ghost icon sm" aria-label="Close" onClick={onClose}>
              <Icon name="x" />
            </button>
          )}
        </div>
        {children != null && children !== false && <div className="m-body">{children}</div>}
        {footer !== undefined && <div className="m-foot">{footer}</div>}
      </div>
    </div>
  );
}
