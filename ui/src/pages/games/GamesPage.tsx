import './GamesPage.css';
import { useState } from 'react';
import { ConfirmDialog } from '../../controls/ConfirmDialog';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { Toggle } from '../../controls/Toggle';
import { useLive, useNavigation, useSettings, useToast } from '../../frame/AppState';
import { lookSummary } from '../../lib/look';
import { SceneThumbnail } from '../../scenes/SceneThumbnail';
import { invokeCommand } from '../../shell/bridge';
import type { Config, GameLook } from '../../types/config';
import { AddGameDialog } from './AddGameDialog';
import { gameInFront, thumbnailScene } from './gameRules';

/** The games that have looks of their own, and whether the look follows the game in front. */
export function GamesPage() {
  const settings = useSettings();
  const config = settings.config as Config;
  const { setConfig, setTarget } = settings;
  const { active } = useLive();
  const { go } = useNavigation();
  const toast = useToast();
  const [adding, setAdding] = useState(false);
  const [removing, setRemoving] = useState<GameLook | null>(null);
  const inFront = gameInFront(active?.source);

  // Failures keep showing the stored state; there is nothing to add to it.
  const setAutoSwitch = (on: boolean) => {
    invokeCommand('set_auto_switch', { on }).then(setConfig, () => {});
  };
  const remove = (game: GameLook) => {
    invokeCommand('game_remove', { exe: game.exe }).then((answer) => {
      setConfig(answer);
      toast('info', `${game.name} removed.`);
    }, () => {});
  };
  const tune = (game: GameLook) => {
    setTarget({ kind: 'game', exe: game.exe });
    go('color');
  };

  return (
    <>
      <PageHeader
        title="Games"
        sub="Give each game its own look. Brivel checks the game in front once a second and switches by itself."
      >
        <span className="small muted">Switch by game</span>
        <Toggle on={config.autoSwitch} title="Switch by game" onChange={setAutoSwitch} />
        <button type="button" className="btn primary" onClick={() => setAdding(true)}>
          <Icon name="plus" />
          Add game
        </button>
      </PageHeader>

      {config.games.length === 0 ? (
        <div className="empty-box">No game looks yet. Add a game and it gets its own colors whenever it's in front.</div>
      ) : (
        <div className="game-list">
          {config.games.map((g) => {
            const now = g.exe === inFront;
            return (
              <div key={g.exe} className={now ? 'panel game-item now' : 'panel game-item'}>
                <SceneThumbnail scene={thumbnailScene(g.exe)} look={g.look} width={160} height={90} />
                <div className="game-text">
                  <div className="row">
                    <span className="nm ellipsis">{g.name}</span>
                    {now && <span className="badge good">In front now</span>}
                  </div>
                  <div className="ex ellipsis">{g.exe}</div>
                  <div className="small muted ellipsis">
                    {`Saturation ${g.look.saturation}% · ${lookSummary(g.look)}`}
                  </div>
                </div>
                <div className="row">
                  <button type="button" className="btn sm" onClick={() => tune(g)}>
                    <Icon name="sliders-horizontal" />
                    Tune look
                  </button>
                  <button
                    type="button"
                    className="btn sm ghost icon"
                    title="Remove"
                    aria-label="Remove"
                    onClick={() => setRemoving(g)}
                  >
                    <Icon name="trash" />
                  </button>
                </div>
              </div>
            );
          })}
        </div>
      )}
      <div className="small faint">
        Games without a look use your everywhere look. Exclusive fullscreen games can't show the color filter; use borderless.
      </div>

      {adding && <AddGameDialog onClose={() => setAdding(false)} />}
      {removing && (
        <ConfirmDialog
          title={`Remove ${removing.name}?`}
          body="Its look is deleted. The game goes back to your everywhere look."
          confirmLabel="Remove"
          danger
          onConfirm={() => remove(removing)}
          onClose={() => setRemoving(null)}
        />
      )}
    </>
  );
}
