import type { ReactNode } from 'react';
import { DialogFooter } from './DialogFooter';
import { Modal } from './Modal';

export interface ConfirmDialogProps {
  title: string;
  body: ReactNode;
  confirmLabel: string;
  danger?: boolean;
  onConfirm: () => void;
  onClose: () => void;
}

export function ConfirmDialog({ title, body, confirmLabel, danger = false, onConfirm, onClose }: ConfirmDialogProps) {
  return (
    <Modal
      title={title}
      onClose={onClose}
      footer={
        <DialogFooter
          onCancel={onClose}
          danger={danger}
          onConfirm={() => {
            // The dialog goes first, so that whatever the action shows is not hidden behind it.
            onClose();
            onConfirm();
          }}
        >
          {confirmLabel}
        </DialogFooter>
      }
    >
      <div className="muted">{body}</div>
    </Modal>
  );
}
