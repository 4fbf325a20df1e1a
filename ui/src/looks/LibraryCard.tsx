import type { CSSProperties } from 'react';
import { FlatButton } from '../controls/FlatButton';
import { LIBRARY_SATURATION_GRADIENT } from '../data/sceneLooks';
import { lookSummary } from '../lib/look';
import type { SceneName } from '../scenes/painters';
import { SceneThumbnail } from '../scenes/SceneThumbnail';
import type { Look } from '../types/config';
import './LibraryCard.css';

export interface LibraryEntry {
  name: string;
  /** Where the look comes from, shown as it is. */
  source: string;
  scene: SceneName;
  blurb: string;
  look: Look;
}

export interface LibraryCardProps {
  it: LibraryEntry;
  /** The entry's look is the one stored for the edit target. */
  on: boolean;
  onApply: () => void;
  onShare: () => void;
  /** Given for the user's own looks only. */
  onDelete?: () => void;
}

/** One look as a card. It sends nothing itself; its holder acts on the callbacks. */
export function LibraryCard({ it, on, onApply, onShare, onDelete }: LibraryCardProps) {
  const sat = it.look.saturation;
  // The gradient spans the whole 0..300 track; the fill uncovers it up to the value.
  const fill = {
    width: `${(sat / 300) * 100}%`,
    background: LIBRARY_SATURATION_GRADIENT,
    backgroundSize: `${(300 / Math.max(1, sat)) * 100}% 100%`,
  } satisfies CSSProperties;

  return (
    <div className={on ? 'panel lib-card on' : 'panel lib-card'}>
      <h3 className="ellipsis">{it.name}</h3>
      <div className="meta">
        <span className="small muted ellipsis">{it.source}</span>
        <div className="row">
          <FlatButton icon="share-2" label="Share" onClick={onShare} />
          {onDelete && <FlatButton icon="trash" title="Delete" onClick={onDelete} />}
        </div>
      </div>
      <SceneThumbnail scene={it.scene} look={it.look} width={300} height={112} />
      <div className="blurb">{it.blurb}</div>
      <div className="satrow">
        <div className="row between">
          <span>Saturation</span>
          <b>{sat}%</b>
        </div>
        <div className="satbar">
          <div style={fill} />
        </div>
      </div>
      <div className="foot">
        <span className="small muted ellipsis">{lookSummary(it.look)}</span>
        {on ? (
          <button type="button" className="btn sm" disabled>In use</button>
        ) : (
          <button type="button" className="btn sm primary" onClick={onApply}>Apply</button>
        )}
      </div>
    </div>
  );
}
