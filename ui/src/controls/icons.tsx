// The line icons the page uses, by their names in the icon set. Importing each one by
// name keeps the bundle to the icons actually drawn.
import {
  Bookmark, CircleCheck, CirclePause, ClipboardPaste, Columns2, Crosshair, Gamepad2, Info,
  Layers, Minus, Monitor, MonitorCog, Moon, Palette, Plus, RefreshCw, RotateCcw, Search,
  Settings, Share2, ShieldCheck, SlidersHorizontal, Smartphone, Sparkles, Square, Trash,
  TriangleExclamationPoint, Upload, X,
  type LucideIcon,
} from 'lucide-react';

export const ICONS = {
  bookmark: Bookmark,
  'circle-check': CircleCheck,
  'circle-pause': CirclePause,
  'clipboard-paste': ClipboardPaste,
  'columns-2': Columns2,
  crosshair: Crosshair,
  'gamepad-2': Gamepad2,
  info: Info,
  layers: Layers,
  minus: Minus,
  monitor: Monitor,
  'monitor-cog': MonitorCog,
  moon: Moon,
  palette: Palette,
  plus: Plus,
  'refresh-cw': RefreshCw,
  'rotate-ccw': RotateCcw,
  search: Search,
  settings: Settings,
  'share-2': Share2,
  'shield-check': ShieldCheck,
  'sliders-horizontal': SlidersHorizontal,
  smartphone: Smartphone,
  sparkles: Sparkles,
  square: Square,
  trash: Trash,
  'triangle-exclamation-point': TriangleExclamationPoint,
  upload: Upload,
  x: X,
} satisfies Record<string, LucideIcon>;

export type IconName = keyof typeof ICONS;

export function Icon({ name, size = 16, className }: { name: IconName; size?: number; className?: string }) {
  const Glyph = ICONS[name];
  return <Glyph size={size} className={className} aria-hidden="true" />;
}
