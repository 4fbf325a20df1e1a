import './ToastStack.css';
import type { Toast } from '../types/toast';
import { Icon, type IconName } from './icons';

const KIND_ICONS: Record<string, IconName> = {
  good: 'circle-check',
  bad: 'triangle-exclamation-point',
};

/** The passing notices, oldest at the top. */
export function ToastStack({ toasts }: { toasts: readonly Toast[] }) {
  return (
    <div className="toasts" role="status" aria-live="polite">
      {toasts.map((t) => (
        <div key={t.id} className={`toast ${t.kind}`}>
          <Icon name={KIND_ICONS[t.kind] ?? 'info'} size={18} />
          <span className="small">{t.text}</span>
        </div>
      ))}
    </div>
  );
}
