// The page's ready-made looks and the game groups they are offered under. The core has
// no copy: applying one stores it as an ordinary look.
import { withLookDefaults } from '../lib/look';
import type { SceneName } from '../scenes/painters';
import type { Look } from '../types/config';

export interface KnownGame {
  id: string;
  name: string;
  /** The game's exe in the normal form; none for "Any game". */
  exe?: string;
}

export const KNOWN_GAMES: readonly KnownGame[] = [
  { id: 'any', name: 'Any game' },
  { id: 'grimholt', name: 'Grimholt', exe: 'grimholtclient.exe' },
  { id: 'cs2', name: 'Counter-Strike 2', exe: 'cs2.exe' },
  { id: 'valorant', name: 'Valorant', exe: 'valorant-win64-shipping.exe' },
  { id: 'fortnite', name: 'Fortnite', exe: 'fortniteclient-win64-shipping.exe' },
  { id: 'apex', name: 'Apex Legends', exe: 'r5apex.exe' },
];

/** A known game's name; an id that no known game has is its own name. */
export function knownGameName(id: string): string {
  return KNOWN_GAMES.find((g) => g.id === id)?.name ?? id;
}

export interface SceneLook {
  /** The game id, a hyphen and the row's key. Keys are fixed text, not derived from names. */
  id: string;
  name: string;
  game: string;
  scene: SceneName;
  blurb: string;
  look: Look;
}

function sceneLook(game: string, key: string, name: string, scene: SceneName, blurb: string, look: Partial<Look>): SceneLook {
  return { id: `${game}-${key}`, name, game, scene, blurb, look: withLookDefaults(look) };
}

export const SCENE_LOOKS: readonly SceneLook[] = [
  sceneLook('any', 'untouched', 'Untouched', 'dusk', 'Plain Windows colors.', {}),
  sceneLook('any', 'moonrise', 'Moonrise', 'dusk', 'A light lift. Colors pop without looking fake.', { saturation: 120 }),
  sceneLook('any', 'crescent', 'Crescent', 'forest', 'Clearly richer colors and a touch more contrast.', { saturation: 145, vibrance: 65, contrast: 105 }),
  sceneLook('any', 'aurora', 'Aurora', 'arena', 'Vivid and a little cool. Great for bright games.', { saturation: 175, vibrance: 75, contrast: 104, temperature: -12 }),
  sceneLook('any', 'supernova', 'Supernova', 'arena', 'Maximum punch. Enemies and effects stand out.', { saturation: 230, vibrance: 90, contrast: 108 }),
  sceneLook('any', 'eclipse', 'Eclipse', 'city', 'Muted colors, firm contrast. Calm and readable.', { saturation: 85, contrast: 115, blacks: 10 }),
  sceneLook('any', 'starlight', 'Starlight', 'desert', 'Warm and saturated, like a sunset map.', { saturation: 150, vibrance: 70, temperature: 24, highlights: -10 }),
  sceneLook('any', 'lunar-gray', 'Lunar Gray', 'snow', 'Black and white. Handy for checking contrast.', { saturation: 0, contrast: 110 }),
  sceneLook('any', 'oled-hdr', 'Deep Panel', 'night', 'For OLED or HDR screens: richer color, blacks kept deep.', { saturation: 140, vibrance: 60, blacks: 12, gamma: 96 }),
  sceneLook('grimholt', 'woodland', 'Woodland', 'forest', 'Greens stay natural, players in the trees stand out.', { saturation: 215, vibrance: 80, temperature: -10, shadows: 18 }),
  sceneLook('grimholt', 'dune', 'Dune', 'desert', 'Desert biome. Cuts the yellow haze a little.', { saturation: 205, temperature: -14, highlights: -12, contrast: 104 }),
  sceneLook('grimholt', 'tundra', 'Tundra', 'snow', 'Snow biome. Less glare, cleaner whites.', { saturation: 190, temperature: -6, highlights: -22, whites: -8 }),
  sceneLook('grimholt', 'monument', 'Monument', 'city', 'Concrete and metal get color back.', { saturation: 230, vibrance: 85, contrast: 108 }),
  sceneLook('grimholt', 'night-watch', 'Night Watch', 'night', 'Easier to read at night without a full boost.', { saturation: 180, gamma: 122, shadows: 30, blacks: -8 }),
  sceneLook('grimholt', 'holo', 'Holo Sight', 'dusk', 'Strong colors so red dots and holos pop.', { saturation: 300, vibrance: 100, temperature: -20 }),
  sceneLook('cs2', 'clear-lines', 'Clear Lines', 'desert', 'Crisp models against walls.', { saturation: 170, vibrance: 75, contrast: 106 }),
  sceneLook('cs2', 'site-pop', 'Site Pop', 'city', 'Bold colors for fast reads.', { saturation: 210, vibrance: 90 }),
  sceneLook('cs2', 'long-a', 'Long Sight', 'desert', 'Warm maps with less glare.', { saturation: 190, temperature: 8, highlights: -14 }),
  sceneLook('cs2', 'smoke-read', 'Smoke Read', 'city', "Lifts shadows so corners aren't pitch black.", { saturation: 160, shadows: 18, gamma: 110 }),
  sceneLook('valorant', 'neon', 'Neon', 'arena', 'Abilities and outlines glow.', { saturation: 200, vibrance: 85 }),
  sceneLook('valorant', 'ability', 'Ability Pop', 'arena', 'Turned up as far as it goes.', { saturation: 240, vibrance: 95, contrast: 105 }),
  sceneLook('valorant', 'soft-glow', 'Soft Glow', 'dusk', 'Bright and colorful but easy on the eyes.', { saturation: 160, highlights: -15, temperature: 6 }),
  sceneLook('valorant', 'pastel', 'Pastel Cut', 'arena', 'Gentle extra color.', { saturation: 130, gamma: 105 }),
  sceneLook('fortnite', 'storm', 'Storm', 'arena', 'Big, bright colors.', { saturation: 220, vibrance: 85 }),
  sceneLook('fortnite', 'island', 'Island', 'forest', 'Sunny and warm.', { saturation: 190, temperature: 6 }),
  sceneLook('fortnite', 'builder', 'Builder', 'city', 'Clean edges for building fights.', { saturation: 165, contrast: 104, highlights: -8 }),
  sceneLook('fortnite', 'night-drop', 'Night Drop', 'night', 'Night matches, a bit brighter.', { saturation: 175, gamma: 115, shadows: 22 }),
  sceneLook('apex', 'kings', 'Crown', 'desert', 'Balanced, slightly cool.', { saturation: 190, temperature: -6 }),
  sceneLook('apex', 'edge', 'Edge', 'city', 'Harder contrast for long fights.', { saturation: 210, contrast: 108 }),
  sceneLook('apex', 'storm-point', 'Storm Coast', 'forest', 'Greens and blues stay apart.', { saturation: 180, temperature: -10, vibrance: 70 }),
  sceneLook('apex', 'dusk-run', 'Dusk Run', 'night', 'Dark maps get readable.', { saturation: 170, gamma: 118, shadows: 20 }),
];

/** The track of a look card's saturation bar, spanning 0..300. */
export const LIBRARY_SATURATION_GRADIENT =
  'linear-gradient(90deg, #f1eff8 0%, #f1eff8 70%, #ffb35c 82%, #ffe36b 88%, #5ee6a8 94%, #49c9ff 100%)';
