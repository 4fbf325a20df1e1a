import { Modal } from '../controls/Modal';
import { errorText } from '../lib/errors';
import { invokeCommand } from '../shell/bridge';
import { useSettings, useToast } from './AppState';

/** Shown on the first close to the tray, so the user learns where the window went. */
export function TrayHintDialog({ onClose }: { onClose: () => void }) {
  const { setConfig } = useSettings();
  const toast = useToast();

  const hide = async () => {
    onClose();
    try {
      await invokeCommand('tray_hint_done');
    } catch (e) {
      // Not remembered, so the window stays: hiding now would hide it without the promise
      // that the hint will not come again.
      toast('bad', errorText(e));
      return;
    }
    // The core answers null here, not the settings, so the page patches its own copy.
    setConfig((held) => (held ? { ...held, trayHintShown: true } : held));
    invokeCommand('hide_window').catch(() => {});
  };

  return (
    <Modal
      title="Brivel keeps running in the tray"
      onClose={onClose}
      footer={
        <>
          <button type="button" className="btn" onClick={() => invokeCommand('app_quit').catch(() => {})}>
            Quit instead
          </button>
          <button type="button" className="btn primary" onClick={() => void hide()}>
            Got it, hide to tray
          </button>
        </>
      }
    >
      <p className="muted">
        Your colors only stay on while Brivel Hueloft runs. Closing the window hides it next to
        the clock. Quit from the tray icon when you want normal colors back. You can change this
        in Customize.
      </p>
    </Modal>
  );
}
