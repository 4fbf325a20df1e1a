import { useState, type ReactNode } from 'react';
import { Segmented, type SegmentOption } from '../controls/Segmented';
import type { BoostLook, Look } from '../types/config';
import type { SceneName } from './painters';
import { SceneThumbnail } from './SceneThumbnail';

export interface ScenePreviewProps<S extends SceneName> {
  /** The scenes to pick from; the first is shown at first. */
  scenes: readonly SegmentOption<S>[];
  look: Look;
  boost?: BoostLook | null;
  /** The stage's own class beside `stage`. */
  stageClass: string;
  /** Drawn over the scene. */
  over: ReactNode;
  /** Drawn under the stage. */
  children?: ReactNode;
}

/** A "Preview" panel: a painted scene, picked among a few, with something drawn over it. */
export function ScenePreview<S extends SceneName>({ scenes, look, boost, stageClass, over, children }: ScenePreviewProps<S>) {
  const [scene, setScene] = useState(scenes[0].v);
  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Preview</h3>
        <Segmented value={scene} options={scenes} onChange={setScene} />
      </div>
      <div className={`stage ${stageClass}`}>
        <SceneThumbnail scene={scene} look={look} boost={boost} width={480} height={270} />
        {over}
      </div>
      {children}
    </div>
  );
}
