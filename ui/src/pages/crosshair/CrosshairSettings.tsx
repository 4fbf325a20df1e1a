import { Fader } from '../../controls/Fader';
import { KeyCapture } from '../../controls/KeyCapture';
import { paintColor } from '../../controls/CrosshairGraphic';
import { Segmented } from '../../controls/Segmented';
import { SettingRow } from '../../controls/SettingRow';
import { Toggle } from '../../controls/Toggle';
import { CROSSHAIR_DEFAULTS, CROSSHAIR_SHAPES, CROSSHAIR_SWATCHES } from '../../data/crosshairs';
import type { Crosshair } from '../../types/config';
import { sizeLabel } from './crosshairRules';
import { LOOK_SLIDERS, OFFSET_SLIDERS, type CrosshairSlider } from './crosshairSliders';

/** Lays a change over the working crosshair; with `store` false it only redraws. */
export type PatchCrosshair = (change: Partial<Crosshair>, store?: boolean) => void;

export interface CrosshairSettingsProps {
  c: Crosshair;
  patch: PatchCrosshair;
}

/** The left panel: everything about the crosshair's look, its key and when it shows. */
export function CrosshairSettings({ c, patch }: CrosshairSettingsProps) {
  const isDot = c.style === 'dot';
  const slider = (s: CrosshairSlider) => (
    <Fader
      key={s.field}
      label={s.field === 'size' ? sizeLabel(c.style) : s.label}
      value={c[s.field]}
      min={s.min}
      max={s.max}
      neutral={s.neutral}
      format={s.format}
      desc={s.desc}
      onChange={(v) => patch({ [s.field]: v }, false)}
      onCommit={(v) => patch({ [s.field]: v })}
    />
  );

  return (
    <div className="panel xh-settings">
      <SettingRow title="Shape" stack>
        <Segmented wide value={c.style} options={CROSSHAIR_SHAPES} onChange={(style) => patch({ style })} />
      </SettingRow>
      <SettingRow title="Color" stack>
        <div className="xh-swatches">
          {CROSSHAIR_SWATCHES.map((color) => (
            <button
              key={color}
              type="button"
              className={color === c.color ? 'xh-swatch on' : 'xh-swatch'}
              style={{ backgroundColor: color }}
              aria-label={color}
              aria-pressed={color === c.color}
              onClick={() => patch({ color })}
            />
          ))}
          <label className="xh-swatch rainbow" title="Pick any color">
            <input
              type="color"
              aria-label="Pick any color"
              value={paintColor(c.color, CROSSHAIR_DEFAULTS.color)}
              onChange={(e) => patch({ color: e.currentTarget.value }, false)}
              onBlur={(e) => patch({ color: e.currentTarget.value })}
            />
          </label>
        </div>
      </SettingRow>
      <div className="srow stack xh-sliders">
        {LOOK_SLIDERS.filter((s) => !(isDot && s.field === 'gap')).map(slider)}
      </div>
      {!isDot && (
        <SettingRow title="Center dot" desc="A dot in the middle as well.">
          <Toggle on={c.dot} title="Center dot" onChange={(dot) => patch({ dot })} />
        </SettingRow>
      )}
      <SettingRow title="Outline" desc="A thin border so it shows on bright and dark scenes.">
        {c.outline && (
          <input
            type="color"
            className="xh-outline-color"
            aria-label="Outline color"
            value={paintColor(c.outlineColor, CROSSHAIR_DEFAULTS.outlineColor)}
            onChange={(e) => patch({ outlineColor: e.currentTarget.value }, false)}
            onBlur={(e) => patch({ outlineColor: e.currentTarget.value })}
          />
        )}
        <Toggle on={c.outline} title="Outline" onChange={(outline) => patch({ outline })} />
      </SettingRow>
      <div className="srow stack xh-sliders">{OFFSET_SLIDERS.map(slider)}</div>
      <SettingRow title="Hide / show key" desc="Press to hide it, press again to bring it back.">
        <KeyCapture value={c.key} allowClear onChange={(key) => patch({ key })} />
      </SettingRow>
      <SettingRow title="Only while a game is running" desc="A game counts when it has a look in Games or runs fullscreen.">
        <Toggle on={c.onlyInGame} title="Only while a game is running" onChange={(onlyInGame) => patch({ onlyInGame })} />
      </SettingRow>
    </div>
  );
}
