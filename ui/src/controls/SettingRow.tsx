import './SettingRow.css';
import type { ReactNode } from 'react';

export interface SettingRowProps {
  title: ReactNode;
  desc?: ReactNode;
  children?: ReactNode;
  /** Controls under the text instead of at its right. */
  stack?: boolean;
}

export function SettingRow({ title, desc, children, stack = false }: SettingRowProps) {
  return (
    <div className={stack ? 'srow stack' : 'srow'}>
      <div className="srow-text">
        <div className="t">{title}</div>
        {desc !== undefined && <div className="d">{desc}</div>}
      </div>
      {children !== undefined && <div className="srow-ctl">{children}</div>}
    </div>
  );
}
