// The line icons the page uses, by their names in the icon set. Importing each one by
// name keeps the bundle to the icons actually drawn.
import {
  Bookmark, BookmarkPlus, Check, CircleCheck, CircleExclamationPoint, CirclePause, ClipboardPaste,
  Columns2, Copy, Crosshair, Download, Gamepad2, Info, Layers, Minus, Monitor, MonitorCog, Moon,
  Palette, Plus, Power, RefreshCw, RotateCcw, Search, Send, Settings, Share2, ShieldCheck,
  SlidersHorizontal, Smartphone, Sparkles, Square, Sun, Trash, TriangleExclamationPoint, Undo2,
  Upload, Wifi, X,
  type LucideIcon,
} from 'lucide-react';

export const ICONS = {
  bookmark: Bookmark,
  'bookmark-plus': BookmarkPlus,
  check: Check,
  'circle-check': CircleCheck,
  'circle-exclamation-point': CircleExclamationPoint,
  'circle-pause': CirclePause,
  'clipboard-paste': ClipboardPaste,
  'columns-2': Columns2,
  copy: Copy,
  crosshair: Crosshair,
  download: Download,
  'gamepad-2': Gamepad2,
  info: Info,
  layers: Layers,
  minus: Minus,
  monitor: Monitor,
  'monitor-cog': MonitorCog,
  moon: Moon,
  palette: Palette,
  plus: Plus,
  power: Power,
  'refresh-cw': RefreshCw,
  'rotate-ccw': RotateCcw,
  search: Search,
  send: Send,
  settings: Settings,
  'share-2': Share2,
  'shield-check': ShieldCheck,
  'sliders-horizontal': SlidersHorizontal,
  smartphone: Smartphone,
  sparkles: Sparkles,
  square: Square,
  sun: Sun,
  trash: Trash,
  'triangle-exclamation-point': TriangleExclamationPoint,
  'undo-2': Undo2,
  upload: Upload,
  wifi: Wifi,
  x: X,
} satisfies Record<string, LucideIcon>;

export type IconName = keyof typeof ICONS;

export function Icon({ name, size = 16, className }: { name: IconName; size?: number; className?: string }) {
  const Glyph = ICONS[name];
  return <Glyph size={size} className={className} aria-hidden="true" />;
}
