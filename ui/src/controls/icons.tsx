// The line icons the page uses, by their names in the icon set. Importing each one by
// name keeps the bundle to the icons actually drawn.
import {
  CircleCheck, Crosshair, Gamepad2, Info, Layers, Minus, Monitor, MonitorCog, Moon,
  Palette, Settings, SlidersHorizontal, Smartphone, Sparkles, Square,
  TriangleExclamationPoint, X, type LucideIcon,
} from 'lucide-react';

export const ICONS = {
  'circle-check': CircleCheck,
  crosshair: Crosshair,
  'gamepad-2': Gamepad2,
  info: Info,
  layers: Layers,
  minus: Minus,
  monitor: Monitor,
  'monitor-cog': MonitorCog,
  moon: Moon,
  palette: Palette,
  settings: Settings,
  'sliders-horizontal': SlidersHorizontal,
  smartphone: Smartphone,
  sparkles: Sparkles,
  square: Square,
  'triangle-exclamation-point': TriangleExclamationPoint,
  x: X,
} satisfies Record<string, LucideIcon>;

export type IconName = keyof typeof ICONS;

export function Icon({ name, size = 16, className }: { name: IconName; size?: number; className?: string }) {
  const Glyph = ICONS[name];
  return <Glyph size={size} className={className} aria-hidden="true" />;
}
