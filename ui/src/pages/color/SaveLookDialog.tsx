import { useState } from 'react';
import { DialogFooter } from '../../controls/DialogFooter';
import { Modal } from '../../controls/Modal';
import { useSettings, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { normalizeLook } from '../../lib/look';
import { invokeCommand } from '../../shell/bridge';
import type { Look } from '../../types/config';

export interface SaveLookDialogProps {
  look: Look;
  onClose: () => void;
}

/** Keeps the working look under a name of the user's own. */
export function SaveLookDialog({ look, onClose }: SaveLookDialogProps) {
  const { config, setConfig } = useSettings();
  const toast = useToast();
  const [name, setName] = useState('');
  const trimmed = name.trim();
  const exists = config?.saved.some((s) => s.name === trimmed) ?? false;

  // No busy state: every press sends again.
  const save = async () => {
    if (trimmed === '') return;
    try {
      setConfig(await invokeCommand('saved_add', { name: trimmed, look: normalizeLook(look) }));
    } catch (e) {
      toast('bad', errorText(e));
      return;
    }
    toast('good', `Saved \u201c${trimmed}\u201d to Your looks.`);
    onClose();
  };

  return (
    <Modal
      title="Save look"
      sub="It shows up under Your looks and in the Library."
      onClose={onClose}
      footer={
        <DialogFooter onCancel={onClose} disabled={trimmed === ''} onConfirm={() => void save()}>
          {exists ? 'Replace' : 'Save'}
        </DialogFooter>
      }
    >
      <input
        className="input save-name"
        aria-label="Look name"
        autoFocus
        maxLength={40}
        placeholder="e.g. Night ranked"
        value={name}
        onChange={(e) => setName(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') void save();
        }}
      />
      {exists && <div className="warnline save-exists">A look with that name exists. Saving replaces it.</div>}
    </Modal>
  );
}
