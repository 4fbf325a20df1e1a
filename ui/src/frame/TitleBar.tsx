import './TitleBar.css';
import { useState, type MouseEvent } from 'react';
import logoUrl from '../assets/logo.svg';
import { Icon } from '../controls/icons';
import { Toggle } from '../controls/Toggle';
import { errorText } from '../lib/errors';
import { invokeCommand, startWindowDrag, windowControl } from '../shell/bridge';
import { useSettings, useToast } from './AppState';

const ON_TEXT = 'Colors on';
const OFF_TEXT = 'Paused';

function PowerSwitch() {
  const { config, setConfig } = useSettings();
  const toast = useToast();
  const [busy, setBusy] = useState(false);
  if (!config) return null;

  const change = async (on: boolean) => {
    setBusy(true);
    try {
      setConfig(await invokeCommand('set_enabled', { on }));
      toast('info', on ? 'Colors on.' : 'Colors paused. Normal Windows colors.');
    } catch (e) {
      toast('bad', errorText(e));
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="power">
      {/* Both texts reserve their room, so the switch stays put when the text changes. */}
      <span className="power-label" data-room-on={ON_TEXT} data-room-off={OFF_TEXT}>
        <span>{config.enabled ? ON_TEXT : OFF_TEXT}</span>
      </span>
      <Toggle
        on={config.enabled}
        busy={busy}
        title={config.enabled ? 'Pause colors' : 'Turn colors on'}
        onChange={change}
      />
    </div>
  );
}

/**
 * The window has no Windows caption, so this bar is its caption: a press on the bar's
 * own background or on the brand moves the window and a double press maximises, while
 * presses on its buttons stay ordinary presses.
 */
export function TitleBar({ onClose }: { onClose: () => void }) {
  const onMouseDown = (e: MouseEvent<HTMLElement>) => {
    if (e.button !== 0) return;
    const target = e.target as Element;
    if (target !== e.currentTarget && !target.closest('.brand')) return;
    if (e.detail >= 2) void windowControl('maximize');
    else void startWindowDrag();
  };

  return (
    <header className="titlebar" onMouseDown={onMouseDown}>
      <div className="brand">
        <img src={logoUrl} alt="" width={20} height={20} draggable={false} />
        <span>
          Brivel <span className="sub">Hueloft</span>
        </span>
      </div>
      <div className="tb-right">
        <PowerSwitch />
        <div className="controls">
          <button type="button" aria-label="Minimize" onClick={() => void windowControl('minimize')}>
            <Icon name="minus" size={16} />
          </button>
          <button type="button" aria-label="Maximize" onClick={() => void windowControl('maximize')}>
            <Icon name="square" size={13} />
          </button>
          <button type="button" className="close" aria-label="Close" onClick={onClose}>
            <Icon name="x" size={16} />
          </button>
        </div>
      </div>
    </header>
  );
}
