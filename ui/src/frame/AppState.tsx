// The shared page state: the one place that holds the settings, the live state and the
// engine's report, and the boot sequence that fills them.
import {
  createContext, useCallback, useContext, useEffect, useMemo, useRef, useState,
  type Dispatch, type ReactNode, type SetStateAction,
} from 'react';
import type { PageId } from '../data/navPages';
import {
  applyThemeAttributes, DEFAULT_TARGET, repairTarget, startPageFrom, type EditTarget,
} from '../lib/frameRules';
import { invokeCommand, listenEvent } from '../shell/bridge';
import type { Config } from '../types/config';
import type { Active, EngineStatus } from '../types/engine';
import type { AppInfo } from '../types/ipc';
import type { Toast, ToastKind } from '../types/toast';
import { useToasts } from './useToasts';

/** When the engine's report is read once more after boot: by then the colour thread has tried its first apply. */
export const ENGINE_RECHECK_MS = 1500;

export interface AppState {
  /** A NAV_PAGES id, or "settings" for the More page. */
  page: PageId | string;
  go: (page: PageId | string) => void;
  info: AppInfo | null;
  config: Config | null;
  /** Replaces the copy; pages pass every answer that is a Config. An updater sees the copy held then. */
  setConfig: Dispatch<SetStateAction<Config | null>>;
  active: Active | null;
  engine: EngineStatus | null;
  target: EditTarget;
  setTarget: (target: EditTarget) => void;
  toasts: readonly Toast[];
  toast: (kind: ToastKind, text: string) => void;
  reload: () => Promise<void>;
}

const AppStateContext = createContext<AppState | null>(null);

export function useAppState(): AppState {
  const state = useContext(AppStateContext);
  if (!state) throw new Error('useAppState is used outside AppStateProvider');
  return state;
}

export function AppStateProvider({ children }: { children: ReactNode }) {
  const [page, setPage] = useState<PageId | string>('color');
  const [info, setInfo] = useState<AppInfo | null>(null);
  const [config, setConfig] = useState<Config | null>(null);
  const [active, setActive] = useState<Active | null>(null);
  const [engine, setEngine] = useState<EngineStatus | null>(null);
  const [storedTarget, setTarget] = useState<EditTarget>(DEFAULT_TARGET);
  const { toasts, toast } = useToasts();
  const startPageApplied = useRef(false);

  const reload = useCallback(async () => {
    let snapshot;
    try {
      snapshot = await invokeCommand('state_get');
    } catch {
      // Nothing to show without a state; the page area stays empty.
      return;
    }
    setConfig(snapshot.config);
    setActive(snapshot.active);
    setEngine(snapshot.engine);
    if (!startPageApplied.current) {
      startPageApplied.current = true;
      // Applied even when the user has moved on meanwhile: the first state decides.
      const start = startPageFrom(snapshot.config.ui);
      if (start) setPage(start);
    }
  }, []);

  useEffect(() => {
    invokeCommand('app_info').then(setInfo, () => {});
    void reload();
    const recheck = setTimeout(() => {
      invokeCommand('engine_status').then(setEngine, () => {});
    }, ENGINE_RECHECK_MS);
    const subscriptions = [
      listenEvent('active', setActive),
      listenEvent('config-changed', setConfig),
      listenEvent('boost-setup', (name) => toast('info', `Dira Zured: ${name}`)),
    ];
    return () => {
      clearTimeout(recheck);
      // A subscription still being set up is ended as soon as it is confirmed.
      for (const s of subscriptions) s.then((unlisten) => unlisten(), () => {});
    };
  }, [reload, toast]);

  const accent = config?.ui.accent;
  const compact = config?.ui.compact;
  useEffect(() => {
    applyThemeAttributes(document.documentElement, { accent, compact });
  }, [accent, compact]);

  // A game target whose game was removed falls back to the everywhere look at once,
  // and the stored target follows so that it stays fallen back.
  const target = repairTarget(storedTarget, config);
  useEffect(() => {
    if (target !== storedTarget) setTarget(target);
  }, [target, storedTarget]);

  const value = useMemo<AppState>(
    () => ({
      page, go: setPage, info, config, setConfig, active, engine,
      target, setTarget, toasts, toast, reload,
    }),
    [page, info, config, active, engine, target, toasts, toast, reload],
  );

  return <AppStateContext.Provider value={value}>{children}</AppStateContext.Provider>;
}
