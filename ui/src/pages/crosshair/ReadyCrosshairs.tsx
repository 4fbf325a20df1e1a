import { CrosshairGraphic } from '../../controls/CrosshairGraphic';
import { READY_CROSSHAIRS } from '../../data/crosshairs';
import type { Crosshair } from '../../types/config';

export interface ReadyCrosshairsProps {
  c: Crosshair;
  onPick: (c: Crosshair) => void;
}

/** The ready-made crosshairs, each drawn as the working crosshair would look with it. */
export function ReadyCrosshairs({ c, onPick }: ReadyCrosshairsProps) {
  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Ready-made</h3>
      </div>
      <div className="xh-ready">
        {READY_CROSSHAIRS.map((r) => {
          const merged = { ...c, ...r.look };
          return (
            <button key={r.name} type="button" className="xh-ready-item" onClick={() => onPick(merged)}>
              <span className="xh-thumb">
                <CrosshairGraphic c={{ ...merged, opacity: 100 }} box={56} />
              </span>
              {r.name}
            </button>
          );
        })}
      </div>
    </div>
  );
}
