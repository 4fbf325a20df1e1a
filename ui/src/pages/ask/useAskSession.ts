// The Ask page's conversation: the messages, the assistant's memory of its last look, the undo
// stack, and every step that stores a look through the core. Nothing of it is kept when the
// page closes except the live switch.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { AskContext, AskMemory, AskReply } from '../../assistant/answerTypes';
import type { LocalGame } from '../../assistant/types';
import { useSettings, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { normalizeLook } from '../../lib/look';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Look } from '../../types/config';
import type { InstalledGame, RunningApp } from '../../types/system';
import { readLive, writeLive } from './askLive';
import { diagnoseText, findGameTarget, saveName, storedLookFor, type GameTarget } from './askRules';

type Assistant = typeof import('../../assistant');

let assistant: Promise<Assistant> | null = null;
/** The assistant is a chunk of its own, fetched when the page first needs it. */
const loadAssistant = () => (assistant ??= import('../../assistant'));

export interface AskMessage {
  id: number;
  from: 'you' | 'brivel';
  text: string;
  reply?: AskReply;
  status?: string;
  on: boolean;
}

interface UndoEntry {
  /** The message whose step this is; undoing it takes back what that message says is on. */
  message: number;
  mem: AskMemory | null;
  /** Absent: the step only changed the memory. Null: the everywhere look. */
  where?: GameTarget | null;
  /** What was stored there before; null when the game had no entry. */
  was?: Look | null;
}

const GREETING: AskMessage = {
  id: 0,
  from: 'brivel',
  text: 'Hi! Name any game or map, say how you want it to look, or tell me what\'s wrong, like "it\'s too dark". I change the colors you have now, so you can keep correcting me until it\'s right.',
  on: false,
};

const targetStatus = (target: GameTarget | null, everywhere: string) =>
  (target ? `On now, and whenever ${target.name} is in front.` : everywhere);

export function useAskSession() {
  const { config, setConfig } = useSettings();
  const toast = useToast();
  // The newest configuration, ahead of the next render: later steps of one message read it.
  const configNow = useRef(config as Config);
  useEffect(() => {
    if (config) configNow.current = config;
  }, [config]);

  const [messages, setMessages] = useState<readonly AskMessage[]>([GREETING]);
  const [busy, setBusy] = useState(false);
  const busyNow = useRef(false);
  const [live, setLiveState] = useState(readLive);
  const liveNow = useRef(live);
  const [apps, setApps] = useState<readonly RunningApp[]>([]);
  const appsNow = useRef<readonly RunningApp[]>([]);
  const [installed, setInstalled] = useState<readonly InstalledGame[]>([]);
  const installedNow = useRef<readonly InstalledGame[]>([]);
  const memory = useRef<AskMemory | null>(null);
  const undoStack = useRef<UndoEntry[]>([]);
  const nextId = useRef(1);

  const keepApps = (list: readonly RunningApp[]) => {
    appsNow.current = list;
    setApps(list);
  };

  useEffect(() => {
    invokeCommand('running_apps').then(keepApps, () => {});
    invokeCommand('installed_games').then((list) => {
      installedNow.current = list;
      setInstalled(list);
    }, () => {});
    void loadAssistant();
    // Leaving the page ends whatever preview a game look left on the screen.
    return () => {
      invokeCommand('preview_look', { look: null }).catch(() => {});
    };
  }, []);

  const setLive = useCallback((on: boolean) => {
    liveNow.current = on;
    setLiveState(on);
    writeLive(on);
  }, []);

  const append = (message: Omit<AskMessage, 'id'>, id = nextId.current++) => {
    setMessages((list) => [...list, { ...message, id }]);
  };

  const mark = (id: number, on: boolean, status: string | undefined) =>
    setMessages((list) => list.map((m) => (m.id === id ? { ...m, on, status } : m)));

  const keepConfig = (next: Config) => {
    configNow.current = next;
    setConfig(next);
  };

  /** Stores the look for the target (or everywhere) and shows it; gives back what was stored there. */
  const applyLookTo = async (look: Look, target: GameTarget | null): Promise<Look | null> => {
    const n = normalizeLook(look);
    if (target) {
      const was = configNow.current.games.find((g) => g.exe === target.exe)?.look ?? null;
      keepConfig(await invokeCommand('game_upsert', { exe: target.exe, name: target.name, look: n, previousExe: target.exe }));
      await invokeCommand('preview_look', { look: n });
      return was;
    }
    const was = configNow.current.defaultLook;
    keepConfig(await invokeCommand('set_default_look', { look: n }));
    await invokeCommand('preview_look', { look: null });
    return was;
  };

  const undoStep = async (entry: UndoEntry): Promise<void> => {
    if (entry.where === undefined) return;
    if (entry.where && entry.was === null) {
      keepConfig(await invokeCommand('game_remove', { exe: entry.where.exe }));
      await invokeCommand('preview_look', { look: null });
    } else if (entry.was) {
      await applyLookTo(entry.was, entry.where);
    }
  };

  const diagnose = async (forGame: boolean): Promise<string> => {
    const { engine } = await invokeCommand('state_get');
    return diagnoseText({ config: configNow.current, engine, live: liveNow.current, forGame, apps: appsNow.current });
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

  /** The steps of one message after its answer was composed; gives the message to show as `id`. */
  const carryOut = async (reply: AskReply, id: number): Promise<Omit<AskMessage, 'id'>> => {
    let text = reply.text;
    let status: string | undefined;
    let on = false;
    const target = reply.game ? findGameTarget(reply.game, configNow.current, appsNow.current) : null;
    if (reply.action === 'undo') {
      const entry = undoStack.current.at(-1);
      if (entry) {
        await undoStep(entry);
        undoStack.current.pop();
        memory.current = entry.mem;
        mark(entry.message, false, undefined);
      } else {
        text = "There's nothing left to undo.";
      }
    } else if (reply.action === 'save') {
      const mem = memory.current;
      if (mem) {
        const name = saveName(mem.game?.name ?? null, mem.look);
        keepConfig(await invokeCommand('saved_add', { name, look: normalizeLook(mem.look) }));
        text = `Saved as "${name}" in Library.`;
      }
    } else if (reply.look) {
      const proposed = reply.look;
      const apply = reply.action === 'apply' || liveNow.current;
      const canPlace = !reply.game || target !== null;
      const entry: UndoEntry = { message: id, mem: memory.current };
      // An apply answer puts the remembered look on and leaves the memory as it is.
      const remember = () => {
        if (reply.action === 'apply') {
          if (on) undoStack.current.push(entry);
          return;
        }
        undoStack.current.push(entry);
        memory.current = {
          look: proposed, game: reply.game ?? null, ops: reply.ops ?? [], before: reply.from ?? null,
        };
      };
      if (apply && canPlace) {
        entry.was = await applyLookTo(proposed, target);
        entry.where = target;
        on = true;
        // Stored is stored: what follows may fail, but the step can still be undone.
        remember();
        status = configNow.current.enabled
          ? targetStatus(target, 'On your screen now.')
          : 'Set, but Colors is switched off at the top right.';
        const { engine } = await invokeCommand('state_get');
        if (engine?.toneError) status += ` ${engine.toneError}`;
      } else {
        remember();
        status = apply
          ? `Not on yet: I can't find ${reply.game?.name} on this PC. Start it and ask again, or use it everywhere.`
          : 'Preview only. Press Apply to use it.';
      }
      if (reply.action === 'apply') {
        text = on ? "Done, it's on." : (status ?? '');
        status = undefined;
      }
    }
    if (reply.action === 'diagnose') {
      const diagnosis = await diagnose(target !== null);
      if (reply.look) status = `${status ? `${status} ` : ''}Still no change? ${diagnosis}`;
      else text = `${text} ${diagnosis}`;
    }
    return { from: 'brivel', text, status, on, reply: reply.action === 'apply' ? undefined : reply };
  };

  /** Sends a message; false when it was blank or another step is running. */
  const send = (typed: string): boolean => {
    const text = typed.trim();
    if (text === '' || busyNow.current) return false;
    busyNow.current = true;
    setBusy(true);
    append({ from: 'you', text, on: false });
    // The answer's place in the log, known before its steps so that an undo entry can name it.
    const id = nextId.current++;
    void (async () => {
      try {
        const a = await loadAssistant();
        try {
          keepApps(await invokeCommand('running_apps'));
        } catch {
          // The list kept from before serves.
        }
        const reply = a.composeAnswer(text, memory.current, context(a));
        append(await carryOut(reply, id), id);
      } catch (e) {
        append({ from: 'brivel', text: `That didn't work: ${errorText(e)}`, on: false }, id);
      } finally {
        busyNow.current = false;
        setBusy(false);
      }
    })();
    return true;
  };

  /** The card's Apply and Use everywhere: stores the answer's look without a new message. */
  const applyFromCard = async (id: number, reply: AskReply, target: GameTarget | null): Promise<void> => {
    if (busyNow.current || !reply.look) return;
    busyNow.current = true;
    setBusy(true);
    try {
      const was = await applyLookTo(reply.look, target);
      undoStack.current.push({ message: id, mem: memory.current, where: target, was });
      mark(id, true, targetStatus(target, 'On your screen now, in everything without its own look.'));
    } catch (e) {
      toast('bad', errorText(e));
    } finally {
      busyNow.current = false;
      setBusy(false);
    }
  };

  /** Where the card of a reply would store its look. */
  const targetOf = (reply: AskReply): GameTarget | null =>
    (reply.game && config ? findGameTarget(reply.game, config, apps) : null);

  return { messages, busy, live, setLive, installed, send, applyFromCard, targetOf };
}
