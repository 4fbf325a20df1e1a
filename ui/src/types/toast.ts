export type ToastKind = 'info' | 'good' | 'bad';

/** One passing notice. */
export interface Toast {
  id: number;
  kind: ToastKind;
  text: string;
}
