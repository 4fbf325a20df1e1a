import { useState } from 'react';
import { DialogFooter } from '../../controls/DialogFooter';
import { Modal } from '../../controls/Modal';
import { BOOST_SETUP_NAME_MAX } from '../../data/boostChoices';

export interface RenameSetupDialogProps {
  name: string;
  onSave: (text: string) => void;
  onClose: () => void;
}

/** A new name for one setup. Enter does not save: only the button does. */
export function RenameSetupDialog({ name, onSave, onClose }: RenameSetupDialogProps) {
  const [text, setText] = useState(name);
  return (
    <Modal
      title="Rename setup"
      onClose={onClose}
      footer={
        <DialogFooter
          onCancel={onClose}
          disabled={text.trim() === ''}
          onConfirm={() => {
            onSave(text);
            onClose();
          }}
        >
          Save
        </DialogFooter>
      }
    >
      <input
        className="input full"
        aria-label="Setup name"
        autoFocus
        maxLength={BOOST_SETUP_NAME_MAX}
        value={text}
        onChange={(e) => setText(e.currentTarget.value)}
      />
    </Modal>
  );
}
