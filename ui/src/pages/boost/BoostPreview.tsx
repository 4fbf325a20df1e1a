import { useState } from 'react';
import { Segmented } from '../../controls/Segmented';
import { PREVIEW_SCENES, type PreviewScene } from '../../data/boostChoices';
import { keyName } from '../../lib/keys';
import { SceneThumbnail } from '../../scenes/SceneThumbnail';
import type { BoostLook, Look } from '../../types/config';

export interface BoostPreviewProps {
  baseLook: Look;
  setup: BoostLook;
  keyCode: number;
  /** The core is boosting the screen now. */
  boosting: boolean;
}

/** The current setup on a painted scene, while the button is held or the core is boosting. */
export function BoostPreview({ baseLook, setup, keyCode, boosting }: BoostPreviewProps) {
  const [scene, setScene] = useState<PreviewScene>('night');
  const [holding, setHolding] = useState(false);
  const on = holding || boosting;
  const key = keyName(keyCode).toUpperCase();

  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Preview</h3>
        <Segmented value={scene} options={PREVIEW_SCENES} onChange={setScene} />
      </div>
      <div className="stage boost-stage">
        <SceneThumbnail scene={scene} look={baseLook} boost={on ? setup : null} width={480} height={270} />
        <span className={on ? 'boost-tag' : 'boost-tag off'}>{on ? `HOLDING ${key}` : `${key} · RELEASED`}</span>
      </div>
      <div className="row between boost-hold">
        <span className="small faint">This preview runs in the app. Your screen only boosts in game with the key.</span>
        <button
          type="button"
          className={holding ? 'btn held' : 'btn'}
          onPointerDown={() => setHolding(true)}
          onPointerUp={() => setHolding(false)}
          onPointerLeave={() => setHolding(false)}
        >
          Hold to preview
        </button>
      </div>
    </div>
  );
}
