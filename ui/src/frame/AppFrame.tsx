import './AppFrame.css';
import { useCallback, useEffect, useRef, useState } from 'react';
import { ToastStack } from '../controls/ToastStack';
import { closeAction } from '../lib/frameRules';
import { invokeCommand } from '../shell/bridge';
import { useNavigation, useSettings, useToastList } from './AppState';
import { NavRail } from './NavRail';
import { PageSwitch } from './PageSwitch';
import { TitleBar } from './TitleBar';
import { TrayHintDialog } from './TrayHintDialog';

/** The notices on their own, so that a notice coming or going redraws nothing else. */
function Notices() {
  return <ToastStack toasts={useToastList()} />;
}

export function AppFrame() {
  const { page } = useNavigation();
  const { config } = useSettings();
  const [hintOpen, setHintOpen] = useState(false);
  const content = useRef<HTMLElement>(null);

  useEffect(() => {
    content.current?.scrollTo({ top: 0 });
  }, [page]);

  const onClose = useCallback(() => {
    switch (closeAction(config)) {
      case 'quit':
        // The program ends; there is no answer to wait for.
        invokeCommand('app_quit').catch(() => {});
        break;
      case 'tray-hint':
        setHintOpen(true);
        break;
      case 'hide':
        invokeCommand('hide_window').catch(() => {});
        break;
    }
  }, [config]);

  return (
    <>
      <div className="sky" aria-hidden="true" />
      <div className="app-shell">
        <TitleBar onClose={onClose} />
        <div className="frame">
          <NavRail />
          <main className="content" ref={content}>
            {config && (
              <div className="page" key={page}>
                <PageSwitch page={page} />
              </div>
            )}
          </main>
        </div>
      </div>
      {hintOpen && <TrayHintDialog onClose={() => setHintOpen(false)} />}
      <Notices />
    </>
  );
}
