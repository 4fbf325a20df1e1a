import { useCallback, useEffect, useState } from 'react';
import { DialogFooter } from '../../controls/DialogFooter';
import { Icon } from '../../controls/icons';
import { Modal } from '../../controls/Modal';
import { KNOWN_GAMES } from '../../data/sceneLooks';
import { useNavigation, useSettings, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { normalizeLook } from '../../lib/look';
import { invokeCommand } from '../../shell/bridge';
import type { Config } from '../../types/config';
import type { RunningApp } from '../../types/system';
import { addedEntry, alreadyPresent, startingLook, titleCut } from './gameRules';

const KNOWN_WITH_EXE = KNOWN_GAMES.filter((k) => k.exe !== undefined);

/** Adds a game from what is running, from the known games, or by a typed exe name. */
export function AddGameDialog({ onClose }: { onClose: () => void }) {
  const settings = useSettings();
  const config = settings.config as Config;
  const { setConfig, setTarget } = settings;
  const { go } = useNavigation();
  const toast = useToast();
  const [exeText, setExeText] = useState('');
  const [nameText, setNameText] = useState('');
  const [running, setRunning] = useState<RunningApp[] | null>(null);

  // What is shown stays until the next answer replaces it.
  const refresh = useCallback(() => {
    invokeCommand('running_apps').then(setRunning, () => setRunning([]));
  }, []);
  useEffect(refresh, [refresh]);

  const present = alreadyPresent(config.games, exeText);

  const pickRunning = (app: RunningApp) => {
    setExeText(app.exe);
    if (nameText === '') setNameText(titleCut(app.title, 40));
  };

  const add = async () => {
    try {
      const answer = await invokeCommand('game_upsert', {
        exe: exeText,
        name: nameText,
        look: normalizeLook(startingLook(config, exeText)),
        previousExe: null,
      });
      setConfig(answer);
      const entry = addedEntry(answer.games, exeText);
      toast('good', `${entry?.name ?? nameText} added. Tune its look now.`);
      onClose();
      if (entry) {
        setTarget({ kind: 'game', exe: entry.exe });
        go('color');
      }
    } catch (e) {
      toast('bad', errorText(e));
    }
  };

  return (
    <Modal
      wide
      title="Add a game"
      sub="Open the game first, then pick it here. Its look switches on whenever it's in front."
      onClose={onClose}
      footer={
        <DialogFooter onCancel={onClose} disabled={exeText.trim() === '' || present} onConfirm={() => void add()}>
          Add and tune
        </DialogFooter>
      }
    >
      <div className="add-game">
        <div className="row between">
          <span className="small muted">Open right now</span>
          <button type="button" className="btn sm ghost" onClick={refresh}>
            <Icon name="refresh-cw" />
            Refresh
          </button>
        </div>
        <div className="chips-row">
          {running === null ? (
            <span className="spinner" role="status" aria-label="Looking for open programs" />
          ) : running.length === 0 ? (
            <span className="small faint">Nothing open. Start the game, or type its .exe below.</span>
          ) : (
            running.map((app) => (
              <button
                key={app.exe}
                type="button"
                className={app.exe === exeText ? 'setup-chip on' : 'setup-chip'}
                title={app.exe}
                onClick={() => pickRunning(app)}
              >
                {titleCut(app.title, 30)}
              </button>
            ))
          )}
        </div>
        <div className="two">
          <label className="col field">
            <span className="small muted">Program (.exe)</span>
            <input
              className="input mono"
              placeholder="e.g. cs2.exe"
              spellCheck={false}
              value={exeText}
              onChange={(e) => setExeText(e.currentTarget.value)}
            />
          </label>
          <label className="col field">
            <span className="small muted">Name</span>
            <input
              className="input"
              placeholder="e.g. Counter-Strike 2"
              maxLength={40}
              value={nameText}
              onChange={(e) => setNameText(e.currentTarget.value)}
            />
          </label>
        </div>
        {present && <div className="warnline">That game already has a look.</div>}
        <div className="chips-row">
          <span className="small muted">Or a known game:</span>
          {KNOWN_WITH_EXE.map((k) => (
            <button
              key={k.id}
              type="button"
              className="setup-chip"
              onClick={() => {
                setExeText(k.exe ?? '');
                setNameText(k.name);
              }}
            >
              {k.name}
            </button>
          ))}
        </div>
      </div>
    </Modal>
  );
}
