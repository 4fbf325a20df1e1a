import { useEffect, useState } from 'react';
import { Icon } from '../../controls/icons';
import { Modal } from '../../controls/Modal';
import { useToast } from '../../frame/AppState';
import { modeLabel } from '../../displays/displayText';
import { errorText } from '../../lib/errors';
import { invokeCommand } from '../../shell/bridge';
import type { Setting } from '../../types/config';
import type { DisplayTrial } from '../../types/system';

const at = (s: Setting) => `${modeLabel(s.mode)} at ${s.mode.hz} Hz`;

export interface DisplayTrialDialogProps {
  trial: DisplayTrial;
  onDone: () => void;
}

/**
 * Keep or revert a display change on trial. It cannot be dismissed: only its two buttons
 * or the core's own revert end it. The countdown is the page's; the core keeps the time.
 */
export function DisplayTrialDialog({ trial, onDone }: DisplayTrialDialogProps) {
  const toast = useToast();
  const [left, setLeft] = useState(trial.seconds);
  const [answering, setAnswering] = useState(false);

  useEffect(() => {
    const tick = setInterval(() => setLeft((n) => Math.max(0, n - 1)), 1000);
    return () => clearInterval(tick);
  }, []);

  const keep = async () => {
    setAnswering(true);
    try {
      await invokeCommand('display_keep', { token: trial.token });
      toast('good', 'Display settings kept.');
    } catch (e) {
      toast('bad', errorText(e));
    }
    onDone();
  };

  const revert = async () => {
    setAnswering(true);
    // Put back or already timed out: the display is back either way.
    await invokeCommand('display_revert', { token: trial.token }).catch(() => {});
    toast('info', 'Display settings put back.');
    onDone();
  };

  return (
    <Modal
      title="Keep these display settings?"
      sub={`Going back in ${left} s`}
      icon={<Icon name="monitor" size={22} className="trial-icon" />}
      footer={
        <>
          <button type="button" className="btn ghost" disabled={answering} onClick={() => void revert()}>Revert</button>
          <button type="button" className="btn primary" autoFocus disabled={answering} onClick={() => void keep()}>Keep</button>
        </>
      }
    >
      <div className="muted">
        {`Now ${at(trial.applied)}${trial.applied.stretch ? ', stretched' : ''}. Before: ${at(trial.previous)}. `
          + 'If the screen looks wrong or goes black, just wait. It goes back by itself.'}
      </div>
      <div className="trial-bar">
        <div className="trial-fill" style={{ width: `${(left / trial.seconds) * 100}%` }} />
      </div>
    </Modal>
  );
}
