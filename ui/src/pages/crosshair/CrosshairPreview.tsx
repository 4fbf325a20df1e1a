import { CrosshairGraphic } from '../../controls/CrosshairGraphic';
import { ScenePreview } from '../../scenes/ScenePreview';
import type { Crosshair, Look } from '../../types/config';

const PREVIEW_SCENES = [
  { v: 'arena', label: 'Arena' },
  { v: 'snow', label: 'Snow' },
  { v: 'night', label: 'Night' },
] as const;

/** The working crosshair over a painted scene in the everywhere look, moved by a quarter of its offsets. */
export function CrosshairPreview({ c, look }: { c: Crosshair; look: Look }) {
  return (
    <ScenePreview
      scenes={PREVIEW_SCENES}
      look={look}
      stageClass="xh-stage"
      over={
        <div className="xh-stage-mark">
          <CrosshairGraphic c={c} box={270} dx={c.offsetX / 4} dy={c.offsetY / 4} />
        </div>
      }
    />
  );
}
