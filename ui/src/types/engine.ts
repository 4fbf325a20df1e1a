import type { Look } from './config';

export type ActiveSource =
  | { kind: 'default' }
  | { kind: 'game'; exe: string; name: string }
  | { kind: 'editing' }
  | { kind: 'compare' }
  | { kind: 'paused' };

/** What is on screen now, and why. */
export interface Active {
  look: Look;
  source: ActiveSource;
  foreground: string | null;
  /** Above 0 while a Dira Zured setup is in force. */
  boost: number;
  /** Zoom percent in force; 100 when not zoomed. */
  zoom: number;
  exclusive: boolean;
}

export interface NvidiaDisplay {
  name: string;
  originalPct: number;
  currentPct: number;
}

export interface EngineStatus {
  filterOk: boolean;
  filterError: string | null;
  nvidia: NvidiaDisplay[];
  nvidiaError: string | null;
  toneAmount: number;
  toneError: string | null;
  zoomError?: string | null;
}

export interface KeysSeen {
  boost: boolean;
  zoom: boolean;
}
