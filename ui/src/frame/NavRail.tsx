import './NavRail.css';
import { Icon, type IconName } from '../controls/icons';
import { MORE_PAGE, NAV_PAGES, type PageId } from '../data/navPages';
import { useLive, useNavigation, useSettings } from './AppState';

function RailItem({ label, icon, active, live, onPress }: {
  label: string;
  icon: IconName;
  active: boolean;
  live?: boolean;
  onPress: () => void;
}) {
  return (
    <button
      type="button"
      className={active ? 'rail-item active' : 'rail-item'}
      aria-current={active ? 'page' : undefined}
      onClick={onPress}
    >
      <Icon name={icon} size={19} />
      <span>{label}</span>
      {live && <span className="dot" aria-hidden="true" />}
    </button>
  );
}

export function NavRail() {
  const { page, go } = useNavigation();
  const { info, config } = useSettings();
  const { active } = useLive();
  const live: Partial<Record<PageId, boolean>> = {
    boost: (active?.boost ?? 0) > 0 || (active?.zoom ?? 100) > 100,
    crosshair: config?.crosshair.enabled === true,
    games: active?.source.kind === 'game' && config?.enabled === true,
  };

  return (
    <nav className="rail" aria-label="Pages">
      {NAV_PAGES.map((p) => (
        <RailItem
          key={p.id}
          label={p.label}
          icon={p.icon}
          active={page === p.id}
          live={live[p.id]}
          onPress={() => go(p.id)}
        />
      ))}
      <div className="rail-spacer" />
      <RailItem
        label={MORE_PAGE.label}
        icon={MORE_PAGE.icon}
        active={page === MORE_PAGE.id}
        onPress={() => go(MORE_PAGE.id)}
      />
      <div className="rail-ver">{info ? `v${info.version}` : ''}</div>
    </nav>
  );
}
