import { useState } from 'react';
import { PREVIEW_SCENES } from '../../data/boostChoices';
import { keyName } from '../../lib/keys';
import { ScenePreview } from '../../scenes/ScenePreview';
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
  const [holding, setHolding] = useState(false);
  const on = holding || boosting;
  const key = keyName(keyCode).toUpperCase();

  return (
    <ScenePreview
      scenes={PREVIEW_SCENES}
      look={baseLook}
      boost={on ? setup : null}
      stageClass="boost-stage"
      over={<span className={on ? 'boost-tag' : 'boost-tag off'}>{on ? `HOLDING ${key}` : `${key} · RELEASED`}</span>}
    >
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
    </ScenePreview>
  );
}
