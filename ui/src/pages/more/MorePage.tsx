import './MorePage.css';
import { useEffect, useState } from 'react';
import { ConfirmDialog } from '../../controls/ConfirmDialog';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { SettingRow } from '../../controls/SettingRow';
import { Toggle } from '../../controls/Toggle';
import { FAQ_ENTRIES } from '../../data/faq';
import { useSettings } from '../../frame/AppState';
import { invokeCommand } from '../../shell/bridge';

/** Program-wide choices: starting with Windows, quitting, the settings folder, and the questions people ask. */
export function MorePage() {
  const { info } = useSettings();
  // Null until the core has said whether the start-up entry exists.
  const [autostart, setAutostart] = useState<boolean | null>(null);
  const [quitting, setQuitting] = useState(false);

  useEffect(() => {
    invokeCommand('autostart_get').then(setAutostart, () => {});
  }, []);

  // The core's reply decides the position, never the press: a failed write leaves it as it was.
  const switchAutostart = (on: boolean) => {
    invokeCommand('autostart_set', { on }).then(setAutostart, () => {});
  };

  return (
    <>
      <PageHeader title="More" sub={`Brivel Hueloft v${info?.version ?? ''}`} />
      <div className="panel">
        <div className="panel-head more-head">
          <h3>App</h3>
        </div>
        <SettingRow title="Start with Windows" desc="Starts quietly in the tray so your colors are on before you play.">
          <Toggle
            on={autostart === true}
            busy={autostart === null}
            title="Start with Windows"
            onChange={switchAutostart}
          />
        </SettingRow>
        <SettingRow title="Quit Brivel Hueloft" desc="Puts Windows colors, your gamma and your NVIDIA vibrance back.">
          <button type="button" className="btn sm" onClick={() => setQuitting(true)}>
            <Icon name="power" />
            Quit
          </button>
        </SettingRow>
        <SettingRow title="Settings folder" desc={<span className="mono">{info?.dataDir ?? ''}</span>} />
      </div>
      <div className="panel">
        <div className="panel-head faq-head">
          <h3>Good to know</h3>
        </div>
        {FAQ_ENTRIES.map((e) => (
          <details key={e.question} className="faq">
            <summary>{e.question}</summary>
            <p>{e.answer}</p>
          </details>
        ))}
      </div>
      {quitting && (
        <ConfirmDialog
          title="Quit Brivel Hueloft?"
          body="Your colors, gamma and vibrance go back to normal until you start it again."
          confirmLabel="Quit"
          onConfirm={() => invokeCommand('app_quit').catch(() => {})}
          onClose={() => setQuitting(false)}
        />
      )}
    </>
  );
}
