import { ConfirmDialog } from '../controls/ConfirmDialog';
import { useSettings } from '../frame/AppState';
import { invokeCommand } from '../shell/bridge';

export interface DeleteSavedLookDialogProps {
  name: string;
  /** What the question says becomes of it. */
  body: string;
  onClose: () => void;
}

/** Asks before one of the user's saved looks is removed, then removes it. */
export function DeleteSavedLookDialog({ name, body, onClose }: DeleteSavedLookDialogProps) {
  const { setConfig } = useSettings();
  // A refusal changes nothing, so there is nothing to show.
  const remove = () => void invokeCommand('saved_remove', { name }).then(setConfig, () => {});
  return (
    <ConfirmDialog title={`Delete \u201c${name}\u201d?`} body={body} confirmLabel="Delete" danger onConfirm={remove} onClose={onClose} />
  );
}
