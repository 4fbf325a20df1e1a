// The Ask page's conversation: the messages, the assistant's memory of its last look and the
// undo stack, kept while the page is open. Nothing of it is kept when the page closes except
// the live switch.
import { useEffect, useRef, useState } from 'react';
import type { AskContext, AskMemory, AskReply } from '../../assistant/answerTypes';
import type { LocalGame } from '../../assistant/types';
import { useSettings, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { invokeCommand } from '../../shell/bridge';
import type { Config } from '../../types/config';
import type { InstalledGame, RunningApp } from '../../types/system';
import { readLive, writeLive } from './askLive';
import { findGameTarget, storedLookFor, type GameTarget } from './askRules';
import {
  applyLookTo, carryOut, targetStatus, type AskMessage, type AskSession, type UndoEntry,
} from './askSteps';
import { useStateRef } from './useStateRef';

type Assistant = typeof import('../../assistant');

let assistant: Promise<Assistant> | null = null;
/** The assistant is a chunk of its own, fetched when the page first needs it. */
const loadAssistant = () => (assistant ??= import('../../assistant'));

const GREETING: AskMessage = {
  id: 0,
  from: 'brivel',
  text: 'Hi! Name any game or map, say how you want it to look, or tell me what\'s wrong, like "it\'s too dark". I change the colors you have now, so you can keep correcting me until it\'s right.',
  on: false,
};

export function useAskSession() {
  const { config, setConfig } = useSettings();
  const toast = useToast();
  // The newest configuration, ahead of the next render: later steps of one message read it.
  const configNow = useRef(config as Config);
  useEffect(() => {
    if (config) configNow.current = config;
  }, [config]);

  const [messages, setMessages] = useState<readonly AskMessage[]>([GREETING]);
  const [busy, busyNow, setBusy] = useStateRef(false);
  const [live, liveNow, setLiveState] = useStateRef(readLive);
  const [apps, appsNow, setApps] = useStateRef<readonly RunningApp[]>([]);
  const [installed, installedNow, setInstalled] = useStateRef<readonly InstalledGame[]>([]);
  const memory = useRef<AskMemory | null>(null);
  const undoStack = useRef<UndoEntry[]>([]);
  const nextId = useRef(1);

  useEffect(() => {
    invokeCommand('running_apps').then(setApps, () => {});
    invokeCommand('installed_games').then(setInstalled, () => {});
    void loadAssistant();
    // Leaving the page ends whatever preview a game look left on the screen.
    return () => {
      invokeCommand('preview_look', { look: null }).catch(() => {});
    };
  }, [setApps, setInstalled]);

  const setLive = (on: boolean) => {
    setLiveState(on);
    writeLive(on);
  };

  const append = (message: Omit<AskMessage, 'id'>, id = nextId.current++) => {
    setMessages((list) => [...list, { ...message, id }]);
  };

  const session: AskSession = {
    config: () => configNow.current,
    keepConfig: (next) => {
      configNow.current = next;
      setConfig(next);
    },
    apps: () => appsNow.current,
    live: () => liveNow.current,
    memory,
    undoStack: undoStack.current,
    mark: (id, on, status) => setMessages((list) => list.map((m) => (m.id === id ? { ...m, on, status } : m))),
  };

  const context = (a: Assistant): AskContext => {
    const cfg = configNow.current;
    const list = appsNow.current;
    const local: LocalGame[] = [
      ...cfg.games.map(({ name, exe }) => ({ name, exe })),
      ...installedNow.current.map(({ name, exe }) => ({ name, exe })),
    ];
    const running = cfg.games.filter((g) => list.some((app) => app.exe === g.exe));
    return {
      local,
      current: (game) => storedLookFor(game, cfg, list),
      playing: running.length === 1 ? a.recognizeGame(running[0]!.name, local) : null,
    };
  };

  /** Sends a message; false when it was blank or another step is running. */
  const send = (typed: string): boolean => {
    const text = typed.trim();
    if (text === '' || busyNow.current) return false;
    setBusy(true);
    append({ from: 'you', text, on: false });
    // The answer's place in the log, known before its steps so that an undo entry can name it.
    const id = nextId.current++;
    void (async () => {
      try {
        const a = await loadAssistant();
        try {
          setApps(await invokeCommand('running_apps'));
        } catch {
          // The list kept from before serves.
        }
        const reply = a.composeAnswer(text, memory.current, context(a));
        append(await carryOut(session, reply, id), id);
      } catch (e) {
        append({ from: 'brivel', text: `That didn't work: ${errorText(e)}`, on: false }, id);
      } finally {
        setBusy(false);
      }
    })();
    return true;
  };

  /** The card's Apply and Use everywhere: stores the answer's look without a new message. */
  const applyFromCard = async (id: number, reply: AskReply, target: GameTarget | null): Promise<void> => {
    if (busyNow.current || !reply.look) return;
    setBusy(true);
    try {
      const was = await applyLookTo(session, reply.look, target);
      undoStack.current.push({ message: id, mem: memory.current, where: target, was });
      session.mark(id, true, targetStatus(target, 'On your screen now, in everything without its own look.'));
    } catch (e) {
      toast('bad', errorText(e));
    } finally {
      setBusy(false);
    }
  };

  /** Where the card of a reply would store its look. */
  const targetOf = (reply: AskReply): GameTarget | null =>
    (reply.game && config ? findGameTarget(reply.game, config, apps) : null);

  return { messages, busy, live, setLive, installed, send, applyFromCard, targetOf };
}
