// What the Ask page does with an answer once it is composed: store the look through the core
// (for a game or everywhere), undo a step, save, and say what reached the screen.
import type { AskMemory, AskReply } from '../../assistant/answerTypes';
import { normalizeLook } from '../../lib/look';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Look } from '../../types/config';
import type { RunningApp } from '../../types/system';
import { diagnoseText, findGameTarget, saveName, type GameTarget } from './askRules';

export interface AskMessage {
  id: number;
  from: 'you' | 'brivel';
  text: string;
  reply?: AskReply;
  status?: string;
  on: boolean;
}

export interface UndoEntry {
  /** The message whose step this is; undoing it takes back what that message says is on. */
  message: number;
  mem: AskMemory | null;
  /** Absent: the step only changed the memory. Null: the everywhere look. */
  where?: GameTarget | null;
  /** What was stored there before; null when the game had no entry. */
  was?: Look | null;
}

/** The conversation's state as the steps read and change it. */
export interface AskSession {
  /** The newest configuration, ahead of the next render. */
  config: () => Config;
  keepConfig: (next: Config) => void;
  apps: () => readonly RunningApp[];
  live: () => boolean;
  memory: { current: AskMemory | null };
  undoStack: UndoEntry[];
  /** Sets whether a message says its look is on, and its status. */
  mark: (id: number, on: boolean, status: string | undefined) => void;
}

export const targetStatus = (target: GameTarget | null, everywhere: string) =>
  (target ? `On now, and whenever ${target.name} is in front.` : everywhere);

/** Stores the look for the target (or everywhere) and shows it; gives back what was stored there. */
export async function applyLookTo(s: AskSession, look: Look, target: GameTarget | null): Promise<Look | null> {
  const n = normalizeLook(look);
  if (target) {
    const was = s.config().games.find((g) => g.exe === target.exe)?.look ?? null;
    s.keepConfig(await invokeCommand('game_upsert', { exe: target.exe, name: target.name, look: n, previousExe: target.exe }));
    await invokeCommand('preview_look', { look: n });
    return was;
  }
  const was = s.config().defaultLook;
  s.keepConfig(await invokeCommand('set_default_look', { look: n }));
  await invokeCommand('preview_look', { look: null });
  return was;
}

async function undoStep(s: AskSession, entry: UndoEntry): Promise<void> {
  if (entry.where === undefined) return;
  if (entry.where && entry.was === null) {
    s.keepConfig(await invokeCommand('game_remove', { exe: entry.where.exe }));
    await invokeCommand('preview_look', { look: null });
  } else if (entry.was) {
    await applyLookTo(s, entry.was, entry.where);
  }
}

async function diagnose(s: AskSession, forGame: boolean): Promise<string> {
  const { engine } = await invokeCommand('state_get');
  return diagnoseText({ config: s.config(), engine, live: s.live(), forGame, apps: s.apps() });
}

/** The steps of one message after its answer was composed; gives the message to show as `id`. */
export async function carryOut(s: AskSession, reply: AskReply, id: number): Promise<Omit<AskMessage, 'id'>> {
  let text = reply.text;
  let status: string | undefined;
  let on = false;
  const target = reply.game ? findGameTarget(reply.game, s.config(), s.apps()) : null;
  if (reply.action === 'undo') {
    const entry = s.undoStack.at(-1);
    if (entry) {
      await undoStep(s, entry);
      s.undoStack.pop();
      s.memory.current = entry.mem;
      s.mark(entry.message, false, undefined);
    } else {
      text = "There's nothing left to undo.";
    }
  } else if (reply.action === 'save') {
    const mem = s.memory.current;
    if (mem) {
      const name = saveName(mem.game?.name ?? null, mem.look);
      s.keepConfig(await invokeCommand('saved_add', { name, look: normalizeLook(mem.look) }));
      text = `Saved as "${name}" in Library.`;
    }
  } else if (reply.look) {
    const proposed = reply.look;
    const apply = reply.action === 'apply' || s.live();
    const canPlace = !reply.game || target !== null;
    const entry: UndoEntry = { message: id, mem: s.memory.current };
    // An apply answer puts the remembered look on and leaves the memory as it is.
    const remember = () => {
      if (reply.action === 'apply') {
        if (on) s.undoStack.push(entry);
        return;
      }
      s.undoStack.push(entry);
      s.memory.current = {
        look: proposed, game: reply.game ?? null, ops: reply.ops ?? [], before: reply.from ?? null,
      };
    };
    if (apply && canPlace) {
      entry.was = await applyLookTo(s, proposed, target);
      entry.where = target;
      on = true;
      // Stored is stored: what follows may fail, but the step can still be undone.
      remember();
      status = s.config().enabled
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
    const diagnosis = await diagnose(s, target !== null);
    if (reply.look) status = `${status ? `${status} ` : ''}Still no change? ${diagnosis}`;
    else text = `${text} ${diagnosis}`;
  }
  return { from: 'brivel', text, status, on, reply: reply.action === 'apply' ? undefined : reply };
}
