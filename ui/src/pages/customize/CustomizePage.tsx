import './CustomizePage.css';
import { KeyCapture } from '../../controls/KeyCapture';
import { PageHeader } from '../../controls/PageHeader';
import { Segmented } from '../../controls/Segmented';
import { SettingRow } from '../../controls/SettingRow';
import { Toggle } from '../../controls/Toggle';
import { ACCENTS } from '../../data/theme';
import { CLOSE_CHOICES, START_PAGE_CHOICES } from '../../data/uiChoices';
import { useSettings, useToast } from '../../frame/AppState';
import { useRequestOrder } from '../../frame/useRequestOrder';
import { errorText } from '../../lib/errors';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Hotkeys, UiPrefs } from '../../types/config';
import { hotkeysDiffer } from './hotkeyRules';

/** The window's own preferences and the three global keys. */
export function CustomizePage() {
  const settings = useSettings();
  const config = settings.config as Config;
  const { setConfig } = settings;
  const toast = useToast();
  const { ui } = config;
  const hotkeys = config.hotkeys;

  // Shown at once, so that the accent and the spacing change before the core answers. An
  // answer to an earlier change is dropped: it would put back a choice already replaced.
  const nextUiRequest = useRequestOrder();
  const saveUi = async (fields: Partial<UiPrefs>) => {
    const merged = { ...ui, ...fields };
    const newest = nextUiRequest();
    setConfig((c) => (c ? { ...c, ui: merged } : c));
    try {
      const answer = await invokeCommand('set_ui', { ui: merged });
      if (newest()) setConfig(answer);
    } catch (e) {
      toast('bad', errorText(e));
    }
  };

  // The keys shown change only with the core's answer.
  const saveHotkeys = async (fields: Partial<Hotkeys>) => {
    const merged = { ...hotkeys, ...fields };
    if (!hotkeysDiffer(merged)) {
      toast('bad', 'Pick a different key for each.');
      return;
    }
    try {
      setConfig(await invokeCommand('set_hotkeys', { hotkeys: merged }));
    } catch (e) {
      toast('bad', errorText(e));
    }
  };

  const accentName = ACCENTS.find((a) => a.id === ui.accent)?.name ?? 'Moon';

  return (
    <>
      <PageHeader title="Customize" sub="Make Brivel look and behave the way you like." />
      <div className="split even">
        <div className="panel">
          <div className="panel-head">
            <h3>Look of the app</h3>
          </div>
          <SettingRow title="Accent" desc={accentName}>
            <div className="accents">
              {ACCENTS.map((a) => (
                <button
                  key={a.id}
                  type="button"
                  className={a.id === ui.accent ? 'accent-dot on' : 'accent-dot'}
                  style={{ backgroundColor: a.accent }}
                  title={a.name}
                  aria-label={a.name}
                  aria-pressed={a.id === ui.accent}
                  onClick={() => void saveUi({ accent: a.id })}
                />
              ))}
            </div>
          </SettingRow>
          <SettingRow title="Compact" desc="Tighter spacing so more fits on smaller screens.">
            <Toggle on={ui.compact} title="Compact" onChange={(on) => void saveUi({ compact: on })} />
          </SettingRow>
          <SettingRow title="Open on" desc="The page you see when Brivel opens.">
            <select
              className="select"
              aria-label="Open on"
              value={ui.startPage}
              onChange={(e) => void saveUi({ startPage: e.currentTarget.value })}
            >
              {START_PAGE_CHOICES.map((c) => <option key={c.v} value={c.v}>{c.label}</option>)}
            </select>
          </SettingRow>
          <SettingRow
            title="Close button"
            desc={ui.closeToTray ? 'Hides to the tray. Colors stay on.' : 'Quits. Windows colors come back.'}
          >
            <Segmented
              value={ui.closeToTray}
              options={CLOSE_CHOICES}
              onChange={(v) => void saveUi({ closeToTray: v })}
            />
          </SettingRow>
        </div>

        <div className="panel">
          <div className="panel-head">
            <div>
              <h3>Keys</h3>
              <div className="sub">Work anywhere, even in a game. Brivel only checks whether the key is down.</div>
            </div>
          </div>
          <SettingRow
            title="Hide / show Brivel"
            desc="Press to send the window to the tray, press again to bring it back. Colors stay on."
          >
            <KeyCapture value={hotkeys.hide ?? 0} allowClear onChange={(code) => void saveHotkeys({ hide: code })} />
          </SettingRow>
          <SettingRow title="Pause / resume colors" desc="Press once for Windows colors, again to bring your look back.">
            <KeyCapture value={hotkeys.pause} allowClear onChange={(code) => void saveHotkeys({ pause: code })} />
          </SettingRow>
          <SettingRow title="Compare" desc="Hold to see normal Windows colors, let go for your look.">
            <KeyCapture value={hotkeys.compare} allowClear onChange={(code) => void saveHotkeys({ compare: code })} />
          </SettingRow>
          <SettingRow title="Dira Zured keys" desc="Set on the Dira Zured page." />
        </div>
      </div>
    </>
  );
}
