// The Resolution page's presets for shooters and survival games, in order.

export interface CompetitivePreset {
  name: string;
  /** The size it wants; null for the display's native size. */
  size: { width: number; height: number } | null;
  stretch: boolean;
  text: string;
}

export const COMPETITIVE_PRESETS: readonly CompetitivePreset[] = [
  {
    name: 'Native', size: null, stretch: false,
    text: 'Sharpest picture and the full field of view. Nothing stretched or cut off.',
  },
  {
    name: 'Stretched 4:3', size: { width: 1440, height: 1080 }, stretch: true,
    text: 'Players look wider and it runs faster than native. You see a little less at the sides.',
  },
  {
    name: 'Low 4:3', size: { width: 1280, height: 960 }, stretch: true,
    text: 'The most frames per second. The softest picture of the three.',
  },
];
