import { useState } from 'react';
import { Fader } from '../../controls/Fader';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { Toggle } from '../../controls/Toggle';
import {
  CHANNEL_SLIDERS, SATURATION_GRADIENT, SATURATION_TICKS, TUNE_SLIDERS, VIBRANCE_GRADIENT, VIBRANCE_TICKS,
  type TuneSlider,
} from '../../data/colorSliders';
import { LOOK_DEFAULTS } from '../../data/lookDefaults';
import { useSettings } from '../../frame/AppState';
import { useWorkingCopy } from '../../frame/useWorkingCopy';
import { normalizeLook } from '../../lib/look';
import { ShareLookDialog } from '../../looks/ShareLookDialog';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Look, LookField } from '../../types/config';
import { editedGame as findEditedGame, startGroup, storedLook } from './colorRules';
import { CompareButton } from './CompareButton';
import { FilterBand, ToneNote, VibranceNote } from './EngineNotes';
import { HeroFader } from './HeroFader';
import { LiveBadge } from './LiveBadge';
import { SceneLooksPanel } from './SceneLooksPanel';
import { usePreviewLook } from './usePreviewLook';
import './ColorPage.css';

/** Where the user tunes the everywhere look or one game's look, live on the screen. */
export function ColorPage() {
  const settings = useSettings();
  const config = settings.config as Config;
  const { target, setTarget } = settings;
  const preview = usePreviewLook();

  const game = findEditedGame(config, target);
  const stored = storedLook(config, game);

  // The working look follows the stored look of what is edited; choosing another target
  // replaces it at once.
  const { working, set: setWorking, now: workingNow, store } = useWorkingCopy(
    stored,
    `${target.kind}\n${game?.exe ?? ''}`,
  );

  const [sharing, setSharing] = useState(false);

  const editLook = (look: Look) => {
    preview(look);
    setWorking(look);
  };

  // The working look is not rolled back when a store fails: the screen keeps showing it.
  const commitLook = (look: Look) => {
    void store(normalizeLook(look), (n) => (game
      ? invokeCommand('game_upsert', { exe: game.exe, name: game.name, look: n, previousExe: game.exe })
      : invokeCommand('set_default_look', { look: n })));
  };

  const applyLook = (look: Look) => {
    const n = normalizeLook(look);
    editLook(n);
    commitLook(n);
  };

  const change = (key: LookField, v: number) => editLook({ ...workingNow(), [key]: v });
  const commit = (key: LookField, v: number) => commitLook({ ...workingNow(), [key]: v });

  const fader = (s: TuneSlider) => (
    <Fader
      key={s.key}
      label={s.label}
      value={working[s.key]}
      min={s.min}
      max={s.max}
      neutral={s.neutral}
      format={s.format}
      fill={s.fill}
      onChange={(v) => change(s.key, v)}
      onCommit={(v) => commit(s.key, v)}
    />
  );

  const chooseTarget = (exe: string) => setTarget(exe === '' ? { kind: 'default' } : { kind: 'game', exe });

  const vibrance = working.vibrance;

  return (
    <>
      <PageHeader
        title="Color"
        sub={game
          ? `Editing the ${game.name} look. It switches on by itself when the game is in front.`
          : 'Scene looks are starting points. The sliders work in whatever you play.'}
      >
        <LiveBadge />
        {config.games.length > 0 && (
          <select
            title="Which look you're editing"
            aria-label="Which look you're editing"
            value={game?.exe ?? ''}
            onChange={(e) => chooseTarget(e.currentTarget.value)}
          >
            <option value="">Everywhere</option>
            {config.games.map((g) => <option key={g.exe} value={g.exe}>{g.name}</option>)}
          </select>
        )}
        <CompareButton />
        <button type="button" className="btn" onClick={() => applyLook(LOOK_DEFAULTS)}>
          <Icon name="rotate-ccw" />
          Reset
        </button>
        <button type="button" className="btn" onClick={() => setSharing(true)}>
          <Icon name="share-2" />
          Share
        </button>
      </PageHeader>

      <FilterBand />

      <div className="panel hero">
        <HeroFader
          label="Saturation"
          head={<span>100 is the game as it ships</span>}
          value={working.saturation}
          min={0}
          max={300}
          gradient={SATURATION_GRADIENT}
          ticks={SATURATION_TICKS}
          onChange={(v) => change('saturation', v)}
          onCommit={(v) => commit('saturation', v)}
        />
        <HeroFader
          label="Vibrance"
          head={(
            <div className="vib-head-ctl">
              <VibranceNote />
              <Toggle
                on={vibrance !== null}
                title={vibrance === null ? 'Use vibrance' : "Leave the driver's vibrance alone"}
                onChange={(on) => applyLook({ ...workingNow(), vibrance: on ? 50 : null })}
              />
            </div>
          )}
          value={vibrance ?? 50}
          min={50}
          max={200}
          gradient={VIBRANCE_GRADIENT}
          ticks={VIBRANCE_TICKS}
          off={vibrance === null ? 'Driver default' : undefined}
          onChange={(v) => change('vibrance', v)}
          onCommit={(v) => commit('vibrance', v)}
        />
      </div>

      <div className="split even">
        <div className="panel">
          <div className="panel-head">
            <div>
              <h3>Fine tune</h3>
              <div className="sub">Highlights, shadows, blacks and whites change how dark it looks, not only gamma.</div>
            </div>
          </div>
          <div className="tune-grid">
            {TUNE_SLIDERS.map(fader)}
            <div className="tune-sep" />
            {CHANNEL_SLIDERS.map(fader)}
          </div>
          <ToneNote />
        </div>
        <SceneLooksPanel working={working} startGroup={startGroup(game)} onApply={applyLook} />
      </div>

      {sharing && (
        <ShareLookDialog name={game?.name ?? 'My look'} look={normalizeLook(working)} onClose={() => setSharing(false)} />
      )}
    </>
  );
}
