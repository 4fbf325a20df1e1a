import { Icon } from '../../controls/icons';
import { useLive, useSettings } from '../../frame/AppState';
import { liveDetail } from './colorRules';

/** Whether colours are on, and what is on screen now. */
export function LiveBadge() {
  const { config } = useSettings();
  const { active } = useLive();
  if (!config?.enabled) {
    return (
      <span className="live off">
        <Icon name="circle-pause" />
        Paused
      </span>
    );
  }
  const detail = liveDetail(active);
  return (
    <span className="live">
      <Icon name="circle-check" />
      Live
      {detail !== '' && <span className="what">· {detail}</span>}
    </span>
  );
}
