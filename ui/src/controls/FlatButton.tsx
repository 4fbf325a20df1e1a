import './FlatButton.css';
import { Icon, type IconName } from './icons';

export interface FlatButtonProps {
  icon: IconName;
  /** Without a label the button is the icon alone, named by its tooltip. */
  label?: string;
  title?: string;
  disabled?: boolean;
  onClick: () => void;
}

/** A button without a frame: an icon alone, or a small icon before a label. */
export function FlatButton({ icon, label, title, disabled = false, onClick }: FlatButtonProps) {
  const iconOnly = label === undefined;
  return (
    <button
      type="button"
      className={iconOnly ? 'iconbtn' : 'textbtn'}
      title={title}
      aria-label={iconOnly ? title : undefined}
      disabled={disabled}
      onClick={onClick}
    >
      <Icon name={icon} />
      {label}
    </button>
  );
}
