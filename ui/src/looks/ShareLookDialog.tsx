import { useEffect, useRef, useState } from 'react';
import { copyText } from '../controls/copyText';
import { DialogFooter } from '../controls/DialogFooter';
import { Icon } from '../controls/icons';
import { Modal } from '../controls/Modal';
import { useToast } from '../frame/AppState';
import { invokeCommand } from '../shell/bridge';
import type { Look } from '../types/config';

export interface ShareLookDialogProps {
  /** The name the code starts with. */
  name: string;
  look: Look;
  onClose: () => void;
}

/** Shows a look's code, made by the core afresh as the name is typed, and copies it. */
export function ShareLookDialog({ name, look, onClose }: ShareLookDialogProps) {
  const toast = useToast();
  const [nameText, setNameText] = useState(name);
  const [code, setCode] = useState('');
  const latest = useRef(0);
  const lookText = JSON.stringify(look);

  useEffect(() => {
    // A code is asked for on every keystroke; an answer that is not for the newest
    // request is dropped, so a late answer never shows the code of an earlier name.
    const request = ++latest.current;
    invokeCommand('share_encode', { name: nameText, look: JSON.parse(lookText) as Look }).then(
      (answer) => {
        if (request === latest.current) setCode(answer);
      },
      () => {},
    );
  }, [nameText, lookText]);

  const copy = async () => {
    if (await copyText(code)) toast('good', 'Look code copied.');
    else toast('bad', "Couldn't copy. Select the code and copy it by hand.");
  };

  return (
    <Modal
      title="Share this look"
      sub="Friends paste this code into Brivel Hueloft to get exactly the same colors."
      onClose={onClose}
      footer={
        <DialogFooter cancelLabel="Close" onCancel={onClose} onConfirm={() => void copy()}>
          <Icon name="share-2" />
          Copy code
        </DialogFooter>
      }
    >
      <div className="col">
        <div className="small faint">Name</div>
        <input
          className="input"
          aria-label="Name"
          maxLength={40}
          value={nameText}
          onChange={(e) => setNameText(e.currentTarget.value)}
        />
        <textarea
          className="input mono"
          aria-label="Look code"
          rows={3}
          readOnly
          value={code}
          onFocus={(e) => e.currentTarget.select()}
        />
      </div>
    </Modal>
  );
}
