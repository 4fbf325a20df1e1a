import { Toggle } from '../../controls/Toggle';
import { TRY_ASKING } from '../../data/tryAsking';
import type { InstalledGame } from '../../types/system';

export interface AskSidePanelsProps {
  live: boolean;
  onLive: (on: boolean) => void;
  installed: readonly InstalledGame[];
  busy: boolean;
  onSend: (text: string) => void;
}

const LIVE_TITLE = 'Change my screen right away';

function Chips({ texts, busy, onSend, send = (text) => text }: {
  texts: readonly string[];
  busy: boolean;
  onSend: (text: string) => void;
  send?: (text: string) => string;
}) {
  return texts.map((text, i) => (
    <button key={`${i}:${text}`} type="button" className="chip-btn" disabled={busy} onClick={() => onSend(send(text))}>
      {text}
    </button>
  ));
}

/** The live switch, the user's installed games and the example prompts. */
export function AskSidePanels({ live, onLive, installed, busy, onSend }: AskSidePanelsProps) {
  return (
    <div className="ask-side">
      <div className="panel">
        <div className="panel-head">
          <div>
            <h3>{LIVE_TITLE}</h3>
            <div className="sub">
              {live
                ? 'Every answer goes straight on. Say "undo" to take it back.'
                : 'Answers are only a preview until you press Apply.'}
            </div>
          </div>
          <Toggle on={live} onChange={onLive} title={LIVE_TITLE} />
        </div>
      </div>
      {installed.length > 0 && (
        <div className="panel">
          <h3>Your games</h3>
          <div className="ask-games">
            <Chips
              texts={installed.map((game) => game.name)}
              busy={busy}
              onSend={onSend}
              send={(name) => `Best settings for ${name}`}
            />
          </div>
          <div className="sub">Click one for a good starting look, or type any other game.</div>
        </div>
      )}
      <div className="panel">
        <h3>Try asking</h3>
        <div className="ask-examples">
          <Chips texts={TRY_ASKING} busy={busy} onSend={onSend} />
        </div>
        <div className="sub">It runs inside Brivel. Nothing you type leaves your PC.</div>
      </div>
    </div>
  );
}
