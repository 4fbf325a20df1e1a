import type { ReactNode } from 'react';

export interface DialogFooterProps {
  /** The ghost button that leaves the dialog. */
  cancelLabel?: string;
  onCancel: () => void;
  /** The main button's content. */
  children: ReactNode;
  onConfirm: () => void;
  disabled?: boolean;
  /** The main button in the danger style instead of the primary style. */
  danger?: boolean;
}

/** A dialog's button row: a ghost button that leaves, then the main button. */
export function DialogFooter({
  cancelLabel = 'Cancel', onCancel, children, onConfirm, disabled = false, danger = false,
}: DialogFooterProps) {
  return (
    <>
      <button type="button" className="btn ghost" onClick={onCancel}>{cancelLabel}</button>
      <button type="button" className={danger ? 'btn danger' : 'btn primary'} disabled={disabled} onClick={onConfirm}>
        {children}
      </button>
    </>
  );
}
