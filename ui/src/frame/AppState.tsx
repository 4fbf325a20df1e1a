// The shared page state and the boot sequence that fills it. It is held in four
// contexts, split by how often each part changes, so that a frequent change re-renders
// only the components that show it: the settings (a command's answer, "config-changed"),
// the live state ("active" once a second, the engine's report), the page shown, and the
// passing notices (the operation that shows one never changes; the list does).
import {
  createContext, useCallback, useContext, useEffect, useMemo, useRef, useState,
  type Context, type Dispatch, type ReactNode, type SetStateAction,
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

export interface SettingsState {
  info: AppInfo | null;
  config: Config | null;
  /** Replaces the copy; pages pass every answer that is a Config. An updater sees the copy held then. */
  setConfig: Dispatch<SetStateAction<Config | null>>;
  target: EditTarget;
  setTarget: (target: EditTarget) => void;
  reload: () => Promise<void>;
}

export interface LiveState {
  active: Active | null;
  engine: EngineStatus | null;
}

export interface NavigationState {
  page: PageId;
  go: (page: PageId) => void;
}

export type ShowToast = (kind: ToastKind, text: string) => void;

/** The whole shared state at once. */
export type AppState = SettingsState & LiveState & NavigationState & {
  toasts: readonly Toast[];
  toast: ShowToast;
};

const SettingsContext = createContext<SettingsState | null>(null);
const LiveContext = createContext<LiveState | null>(null);
const NavigationContext = createContext<NavigationState | null>(null);
const ToastContext = createContext<ShowToast | null>(null);
const ToastListContext = createContext<readonly Toast[] | null>(null);

function useRequired<T>(context: Context<T | null>): T {
  const value = useContext(context);
  if (value === null) throw new Error('the shared page state is used outside AppStateProvider');
  return value;
}

export const useSettings = (): SettingsState => useRequired(SettingsContext);
export const useLive = (): LiveState => useRequired(LiveContext);
export const useNavigation = (): NavigationState => useRequired(NavigationContext);
/** Shows a passing notice; the operation is the same for the page's whole life. */
export const useToast = (): ShowToast => useRequired(ToastContext);
export const useToastList = (): readonly Toast[] => useRequired(ToastListContext);

/** Everything at once: a component that reads this re-renders on every change of any part. */
export function useAppState(): AppState {
  return {
    ...useSettings(), ...useLive(), ...useNavigation(), toasts: useToastList(), toast: useToast(),
  };
}

export function AppStateProvider({ children }: { children: ReactNode }) {
  const [page, setPage] = useState<PageId>('color');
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

  const settings = useMemo<SettingsState>(
    () => ({ info, config, setConfig, target, setTarget, reload }),
    [info, config, target, reload],
  );
  const live = useMemo<LiveState>(() => ({ active, engine }), [active, engine]);
  const navigation = useMemo<NavigationState>(() => ({ page, go: setPage }), [page]);

  return (
    <SettingsContext.Provider value={settings}>
      <LiveContext.Provider value={live}>
        <NavigationContext.Provider value={navigation}>
          <ToastContext.Provider value={toast}>
            <ToastListContext.Provider value={toasts}>{children}</ToastListContext.Provider>
          </ToastContext.Provider>
        </NavigationContext.Provider>
      </LiveContext.Provider>
    </SettingsContext.Provider>
  );
}
