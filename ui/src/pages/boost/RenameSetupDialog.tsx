import { useState } from 'react';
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
        <>
          <button type="button" className="btn ghost" onClick={onClose}>Cancel</button>
          <button
            type="button"
            className="btn primary"
            disabled={text.trim() === ''}
            onClick={() => {
              onSave(text);
              onClose();
            }}
          >
            Save
          </button>
        </>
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
