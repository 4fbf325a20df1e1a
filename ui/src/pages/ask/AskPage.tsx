import { useEffect, useRef, useState, type FormEvent } from 'react';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { AskMessageRow } from './AskMessageRow';
import { AskSidePanels } from './AskSidePanels';
import { useAskSession } from './useAskSession';
import './AskPage.css';

/** Where the user talks to the offline assistant, and each answer can change the screen. */
export function AskPage() {
  const { messages, busy, live, setLive, installed, send, applyFromCard, targetOf } = useAskSession();
  const [input, setInput] = useState('');
  const log = useRef<HTMLDivElement>(null);
  const end = useRef<HTMLDivElement>(null);

  // A new message brings the end marker into view at the log's bottom. Only the log
  // scrolls: the page around it stays where it is.
  useEffect(() => {
    const box = log.current;
    const marker = end.current;
    if (!box || !marker) return;
    const below = marker.getBoundingClientRect().bottom - box.getBoundingClientRect().bottom;
    box.scrollTo({ top: box.scrollTop + below, behavior: 'smooth' });
  }, [messages.length]);

  const submit = (e: FormEvent) => {
    e.preventDefault();
    if (send(input)) setInput('');
  };

  return (
    <>
      <PageHeader
        title="Ask Brivel"
        sub="Say what you want or what's wrong, in your own words. Each message changes the colors you have now, and you can undo any of them."
      />
      <div className="split ask">
        <div className="panel ask-chat">
          <div className="ask-log" ref={log}>
            {messages.map((message, i) => (
              <AskMessageRow
                key={message.id}
                message={message}
                last={i === messages.length - 1}
                busy={busy}
                target={message.reply ? targetOf(message.reply) : null}
                onSend={send}
                onApply={(target) => {
                  if (message.reply) void applyFromCard(message.id, message.reply, target);
                }}
              />
            ))}
            <div className="ask-end" ref={end} />
          </div>
          <form className="ask-input" onSubmit={submit}>
            <input
              className="input"
              placeholder="e.g. it's too dark, or best settings for any game"
              aria-label="Your message"
              autoFocus
              value={input}
              onChange={(e) => setInput(e.currentTarget.value)}
            />
            <button type="submit" className="btn primary" disabled={busy || input.trim() === ''}>
              <Icon name="send" />
              Ask
            </button>
          </form>
        </div>
        <AskSidePanels live={live} onLive={setLive} installed={installed} busy={busy} onSend={send} />
      </div>
    </>
  );
}
