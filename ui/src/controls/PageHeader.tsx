import './PageHeader.css';
import type { ReactNode } from 'react';

export interface PageHeaderProps {
  title: string;
  sub?: ReactNode;
  children?: ReactNode;
}

export function PageHeader({ title, sub, children }: PageHeaderProps) {
  return (
    <div className="panel phead">
      <div className="phead-text">
        <h1>{title}</h1>
        {sub !== undefined && <div className="sub">{sub}</div>}
      </div>
      {children !== undefined && <div className="phead-actions">{children}</div>}
    </div>
  );
}
