import { Icon } from '../../controls/icons';
import type { GameTarget } from './askRules';
import { AskCard } from './AskCard';
import type { AskMessage } from './askSteps';

export interface AskMessageRowProps {
  message: AskMessage;
  /** Only the last message offers buttons and chips. */
  last: boolean;
  busy: boolean;
  target: GameTarget | null;
  onSend: (text: string) => void;
  onApply: (target: GameTarget | null) => void;
}

/** The card has its own buttons for these. */
const CARD_CHIPS = new Set(['Undo', 'Save it']);

/** One message of the conversation; every text in it is shown as text. */
export function AskMessageRow({ message, last, busy, target, onSend, onApply }: AskMessageRowProps) {
  const { reply } = message;
  const look = reply?.look;
  const chips = last ? (reply?.chips ?? []).filter((chip) => !look || !CARD_CHIPS.has(chip)) : [];
  return (
    <div className={`ask-msg ${message.from}`}>
      {message.from === 'brivel' && (
        <div className="ask-ava"><Icon name="sparkles" /></div>
      )}
      <div className="ask-body">
        <div className="ask-bubble">
          <div className="ask-text">{message.text}</div>
          {reply && look && (
            <AskCard
              message={message}
              reply={{ ...reply, look }}
              actions={last}
              busy={busy}
              target={target}
              onSend={onSend}
              onApply={onApply}
            />
          )}
        </div>
        {chips.length > 0 && (
          <div className="ask-chips">
            {chips.map((chip) => (
              <button key={chip} type="button" className="chip-btn" disabled={busy} onClick={() => onSend(chip)}>
                {chip}
              </button>
            ))}
          </div>
        )}
      </div>
    </div>
  );
}
