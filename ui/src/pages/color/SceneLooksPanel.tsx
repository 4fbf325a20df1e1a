import { memo, useCallback, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { FlatButton } from '../../controls/FlatButton';
import { useSettings } from '../../frame/AppState';
import { KNOWN_GAMES, SCENE_LOOKS } from '../../data/sceneLooks';
import { completeLook, looksEqual } from '../../lib/look';
import { DeleteSavedLookDialog } from '../../looks/DeleteSavedLookDialog';
import { lookChipColors } from '../../lib/lookChips';
import type { SceneName } from '../../scenes/painters';
import { SceneThumbnail } from '../../scenes/SceneThumbnail';
import type { Look } from '../../types/config';
import { SaveLookDialog } from './SaveLookDialog';

interface ThumbEntry {
  id: string;
  name: string;
  scene: SceneName;
  blurb: string;
  look: Look;
}

export interface SceneLooksPanelProps {
  working: Look;
  /** The group shown first; only the user changes it afterwards. */
  startGroup: string;
  onApply: (look: Look) => void;
}

// A tile draws again only when its entry or its mark changes, not on every slider step.
const LookThumb = memo(function LookThumb({ entry, on, onApply }: {
  entry: ThumbEntry;
  on: boolean;
  onApply: (look: Look) => void;
}) {
  return (
    <button type="button" className={on ? 'thumb on' : 'thumb'} title={entry.blurb || entry.name} onClick={() => onApply(entry.look)}>
      <SceneThumbnail scene={entry.scene} look={entry.look} width={160} height={90} />
      {on && <span className="live-dot" aria-hidden="true" />}
      <span className="dots" aria-hidden="true">
        {lookChipColors(entry.look).map((c, i) => <span key={i} style={{ background: c }} />)}
      </span>
      <span className="name">{entry.name}</span>
      <span className="pct">{entry.look.saturation}%</span>
    </button>
  );
});

/** The ready-made looks and the user's own, with saving and deleting. */
export function SceneLooksPanel({ working, startGroup, onApply }: SceneLooksPanelProps) {
  const { config } = useSettings();
  const [group, setGroup] = useState(startGroup);
  const [saving, setSaving] = useState(false);
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);
  const saved = useMemo(
    () => (config?.saved ?? []).map((s) => ({ name: s.name, look: completeLook(s.look) })),
    [config?.saved],
  );
  const entries = useMemo<ThumbEntry[]>(() => (group === 'yours'
    ? saved.map((s) => ({ id: `saved-${s.name}`, name: s.name, scene: 'dusk', blurb: '', look: s.look }))
    : SCENE_LOOKS.filter((s) => s.game === group)), [group, saved]);
  const deletable = saved.find((s) => looksEqual(s.look, working));
  const latestApply = useRef(onApply);
  useLayoutEffect(() => {
    latestApply.current = onApply;
  });
  const apply = useCallback((look: Look) => latestApply.current(look), []);

  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Scene looks</h3>
        <div className="row">
          <FlatButton
            icon="trash"
            title="Delete this saved look"
            disabled={!deletable}
            onClick={() => deletable && setPendingDelete(deletable.name)}
          />
          <FlatButton icon="bookmark" label="Save look" onClick={() => setSaving(true)} />
        </div>
      </div>
      <select className="scene-group" aria-label="Scene look group" value={group} onChange={(e) => setGroup(e.currentTarget.value)}>
        {KNOWN_GAMES.map((g) => <option key={g.id} value={g.id}>{g.name}</option>)}
        <option value="yours">{`Your looks (${saved.length})`}</option>
      </select>
      {entries.length === 0 ? (
        <div className="empty-box">No saved looks yet. Set the sliders, then press Save look.</div>
      ) : (
        <div className="thumbs">
          {/* Keyed by position too: a hand-edited settings file may repeat a name. */}
          {entries.map((e, i) => (
            <LookThumb key={`${i}:${e.id}`} entry={e} on={looksEqual(e.look, working)} onApply={apply} />
          ))}
        </div>
      )}
      {saving && <SaveLookDialog look={working} onClose={() => setSaving(false)} />}
      {pendingDelete !== null && (
        <DeleteSavedLookDialog
          name={pendingDelete}
          body="The look is removed from Your looks. Game looks that use the same settings keep them."
          onClose={() => setPendingDelete(null)}
        />
      )}
    </div>
  );
}
