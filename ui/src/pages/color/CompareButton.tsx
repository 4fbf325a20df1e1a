import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../controls/icons';
import { invokeCommand } from '../../shell/bridge';

function sendCompare(on: boolean): void {
  invokeCommand('set_compare', { on }).catch(() => {});
}

/** Shows normal Windows colours while held. */
export function CompareButton() {
  const [held, setHeld] = useState(false);
  const heldNow = useRef(false);

  // Leaving the page while the button is held must not leave the screen uncorrected.
  useEffect(() => () => sendCompare(false), []);

  const hold = (on: boolean) => {
    if (heldNow.current === on) return;
    heldNow.current = on;
    setHeld(on);
    sendCompare(on);
  };

  return (
    <button
      type="button"
      className={held ? 'btn held' : 'btn'}
      title="Hold to see normal Windows colors"
      onPointerDown={() => hold(true)}
      onPointerUp={() => hold(false)}
      onPointerLeave={() => hold(false)}
    >
      <Icon name="columns-2" />
      Compare
    </button>
  );
}
