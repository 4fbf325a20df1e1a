import { useState } from 'react';
import { CrosshairGraphic } from '../../controls/CrosshairGraphic';
import { Segmented } from '../../controls/Segmented';
import { SceneThumbnail } from '../../scenes/SceneThumbnail';
import type { Crosshair, Look } from '../../types/config';

const PREVIEW_SCENES = [
  { v: 'arena', label: 'Arena' },
  { v: 'snow', label: 'Snow' },
  { v: 'night', label: 'Night' },
] as const;

type PreviewScene = (typeof PREVIEW_SCENES)[number]['v'];

/** The working crosshair over a painted scene in the everywhere look, moved by a quarter of its offsets. */
export function CrosshairPreview({ c, look }: { c: Crosshair; look: Look }) {
  const [scene, setScene] = useState<PreviewScene>('arena');
  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Preview</h3>
        <Segmented value={scene} options={PREVIEW_SCENES} onChange={setScene} />
      </div>
      <div className="stage xh-stage">
        <SceneThumbnail scene={scene} look={look} width={480} height={270} />
        <div className="xh-stage-mark">
          <CrosshairGraphic c={c} box={270} dx={c.offsetX / 4} dy={c.offsetY / 4} />
        </div>
      </div>
    </div>
  );
}
