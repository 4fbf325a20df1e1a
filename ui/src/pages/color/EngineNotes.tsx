// The engine's report as the Color page shows it. Each reads the live state on its own,
// so that the page around them is not redrawn by every "active" event.
import { Icon } from '../../controls/icons';
import { useLive } from '../../frame/AppState';

export function FilterBand() {
  const { engine } = useLive();
  if (!engine || engine.filterOk || !engine.filterError) return null;
  return (
    <div className="banner bad" role="alert">
      <Icon name="triangle-exclamation-point" />
      <div className="grow">{`${engine.filterError} Saturation can't reach the screen right now.`}</div>
    </div>
  );
}

export function VibranceNote() {
  const { engine } = useLive();
  const nvidia = (engine?.nvidia.length ?? 0) > 0;
  return <span>{nvidia ? 'Past 100 Brivel adds the rest' : 'No NVIDIA card: only past 100 works'}</span>;
}

export function ToneNote() {
  const { engine } = useLive();
  if (!engine?.toneError) return null;
  return (
    <div className="foot-note">
      <Icon name="info" />
      <span>{engine.toneError}</span>
    </div>
  );
}
