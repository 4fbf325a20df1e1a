import './CrosshairOverlay.css';
import { useEffect, useState } from 'react';
import { CrosshairGraphic } from '../controls/CrosshairGraphic';
import { invokeCommand, listenEvent } from '../shell/bridge';
import type { Crosshair } from '../types/config';

/**
 * The whole page in the crosshair window: the crosshair and nothing else. Showing,
 * hiding and placing the window are the core's; this only draws what it is told.
 */
export function CrosshairOverlay() {
  const [crosshair, setCrosshair] = useState<Crosshair | null>(null);

  useEffect(() => {
    // A failed read stays quiet: the next settings change brings the crosshair anyway.
    invokeCommand('state_get').then((s) => setCrosshair(s.config.crosshair), () => {});
    const subscription = listenEvent('config-changed', (config) => setCrosshair(config.crosshair));
    return () => {
      subscription.then((unlisten) => unlisten(), () => {});
    };
  }, []);

  if (!crosshair) return null;
  return (
    <div className="overlay-root">
      <CrosshairGraphic c={crosshair} />
    </div>
  );
}
