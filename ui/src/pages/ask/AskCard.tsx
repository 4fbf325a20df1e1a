import { Icon } from '../../controls/icons';
import { SceneThumbnail } from '../../scenes/SceneThumbnail';
import type { AskReply } from '../../assistant/answerTypes';
import type { AskMessage } from './askSteps';
import type { GameTarget } from './askRules';

export interface AskCardProps {
  message: AskMessage;
  reply: AskReply & { look: NonNullable<AskReply['look']> };
  /** The buttons show on the last message only. */
  actions: boolean;
  busy: boolean;
  target: GameTarget | null;
  onSend: (text: string) => void;
  onApply: (target: GameTarget | null) => void;
}

/** An answer's look: before and after on its scene, what changed, its notes and the ways on. */
export function AskCard({ message, reply, actions, busy, target, onSend, onApply }: AskCardProps) {
  const { on, status } = message;
  const everywhere = !(on && !reply.game);
  return (
    <div className="ask-card">
      <div className="ask-preview">
        <SceneThumbnail
          scene={reply.scene ?? 'dusk'}
          look={reply.look}
          before={0.5}
          beforeLook={reply.from ?? null}
          width={440}
          height={248}
        />
        <span className="ask-tag left">Before</span>
        <span className="ask-tag right">After</span>
      </div>
      {reply.bullets && reply.bullets.length > 0 && (
        <ul className="ask-bullets">
          {reply.bullets.map((bullet) => <li key={bullet}>{bullet}</li>)}
        </ul>
      )}
      {reply.note && <div className="ask-note">{reply.note}</div>}
      {status && (
        <div className={on ? 'ask-status on' : 'ask-status'}>
          {on && <Icon name="check" />}
          {status}
        </div>
      )}
      {actions && (
        <div className="ask-actions">
          {!on && target && (
            <button type="button" className="btn primary sm" disabled={busy} onClick={() => onApply(target)}>
              Apply to {target.name}
            </button>
          )}
          {everywhere && (
            <button
              type="button"
              className={!on && !target ? 'btn primary sm' : 'btn sm'}
              disabled={busy}
              onClick={() => onApply(null)}
            >
              Use everywhere
            </button>
          )}
          <button type="button" className="btn sm" disabled={busy} onClick={() => onSend('Save it')}>
            <Icon name="bookmark-plus" />
            Save
          </button>
          {on && (
            <button type="button" className="btn sm" disabled={busy} onClick={() => onSend('Undo')}>
              <Icon name="undo-2" />
              Undo
            </button>
          )}
        </div>
      )}
    </div>
  );
}
