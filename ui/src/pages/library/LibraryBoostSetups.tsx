import { DARK_TINTS } from '../../data/darkTints';
import { LOOK_DEFAULTS } from '../../data/lookDefaults';
import { useNavigation, useSettings } from '../../frame/AppState';
import { SceneThumbnail } from '../../scenes/SceneThumbnail';
import { invokeCommand } from '../../shell/bridge';
import type { BoostLook, Config } from '../../types/config';
import { shownSetups } from '../boost/boostRules';

/** "Clear · 35% · black off": a setup's tint, strength and black level. */
export function setupMeta(look: BoostLook): string {
  const tint = DARK_TINTS.find((t) => t.id === look.tint)?.name ?? look.tint;
  return `${tint} · ${look.strength}% · black ${look.black === 0 ? 'off' : look.black}`;
}

/** The Dira Zured setups as cards; "Use" makes one the current setup. */
export function LibraryBoostSetups() {
  const settings = useSettings();
  const config = settings.config as Config;
  const { setConfig } = settings;
  const { go } = useNavigation();
  const boost = config.darkBoost;

  // A refusal changes nothing, so there is nothing to show.
  const use = (i: number) => {
    invokeCommand('set_dark_boost', { boost: { ...boost, current: i } }).then(setConfig, () => {});
  };

  return (
    <div className="lib-grid">
      {shownSetups(boost).map((s, i) => {
        const on = i === boost.current;
        return (
          <div key={i} className={on ? 'panel lib-card on' : 'panel lib-card'}>
            <h3 className="ellipsis">{s.name}</h3>
            <div className="meta">
              <span className="small muted">{setupMeta(s.look)}</span>
            </div>
            <SceneThumbnail
              scene="night"
              look={s.look.keepColors ? config.defaultLook : LOOK_DEFAULTS}
              boost={s.look}
              width={300}
              height={112}
            />
            <div className="foot">
              <span className="small muted">{s.look.keepColors ? 'Keeps your colors' : 'Boost colors only'}</span>
              <div className="row">
                <button type="button" className="btn sm" onClick={() => go('boost')}>Edit</button>
                {on ? (
                  <button type="button" className="btn sm" disabled>In use</button>
                ) : (
                  <button type="button" className="btn sm primary" onClick={() => use(i)}>Use</button>
                )}
              </div>
            </div>
          </div>
        );
      })}
    </div>
  );
}
