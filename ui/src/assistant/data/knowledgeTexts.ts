// The fixed texts of the assistant's knowledge answers, and the tables they are picked from.
import type { Kind } from '../types';

export const ASK_HELP_TEXT = 'Talk to me like a person. Name a game ("best settings for Grimholt"), say what you want ("make it darker", "warm and cinematic"), or say what\'s wrong ("too dark", "looks washed out", "I can\'t see enemies"). Exact numbers work too ("saturation 200"), and so does "undo".';

/** What a game of each kind is. */
export const KIND_DESCRIPTIONS: Readonly<Record<Kind, string>> = {
  dark: 'a dark, moody game',
  tactical: 'a shooter where spotting people matters most',
  vivid: 'a colorful, stylized game',
  arcade: 'a fast, bold game',
  racing: 'a driving game',
  sandbox: 'an open world to explore or build in',
  general: 'a mix of everything',
};

/** Colour word, and what stands out against it; the words are sought in this order. */
export const STANDS_OUT_AGAINST: readonly (readonly [string, string])[] = [
  ['red', 'cyan'],
  ['green', 'magenta (bright pink)'],
  ['blue', 'yellow'],
  ['yellow', 'blue'],
  ['cyan', 'red'],
  ['teal', 'red or orange'],
  ['magenta', 'green'],
  ['pink', 'green'],
  ['purple', 'yellow or lime'],
  ['orange', 'blue'],
  ['brown', 'cyan'],
  ['gray', 'any strong color, like bright green or magenta'],
  ['white', 'black, or a strong dark color like deep red'],
  ['black', 'white or bright yellow'],
  ['sand', 'blue or cyan'],
  ['snow', 'magenta or red'],
  ['grass', 'magenta or red'],
];

/** Two colours of light and what they make together on a screen. */
export const LIGHT_MIXES: readonly (readonly [string, string, string])[] = [
  ['red', 'green', 'yellow'],
  ['red', 'blue', 'magenta'],
  ['green', 'blue', 'cyan'],
  ['red', 'yellow', 'orange'],
  ['blue', 'yellow', 'white or gray'],
  ['red', 'white', 'pink'],
  ['blue', 'white', 'light blue'],
];

/** One way a term is named: one of the words, and when `later` is given, one of those after it. */
export interface TermForm {
  words: readonly string[];
  later?: readonly string[];
}

export interface TermRow {
  forms: readonly TermForm[];
  answer: string;
}

/** Colour and monitor terms, tried in order. */
export const COLOR_TERMS: readonly TermRow[] = [
  {
    forms: [{ words: ['hue'] }],
    answer: 'Hue is which color it is: red, green, blue and so on. Saturation is how strong it is, and brightness is how light it is. Those three describe any color.',
  },
  {
    forms: [{ words: ['kelvin', '6500', '6500k', 'color temperature', 'white point', 'whitepoint', 'd65'] }],
    answer: 'Color temperature is measured in kelvin. 6500K is the normal daylight white most games are made for. Lower numbers look warm and golden, and higher ones look cold and blue.',
  },
  {
    forms: [{ words: ['srgb', 'dci p3', 'dcip3', 'p3', 'adobe rgb', 'rec 709', 'rec709', 'wide gamut', 'gamut', 'color space'] }],
    answer: 'A color space is the range of colors a screen can show. Most games are made for sRGB. Wide-gamut screens (DCI-P3) can show stronger reds and greens, so sRGB games look extra saturated on them. If colors look too strong on a wide screen, try its sRGB mode, or say "less color".',
  },
  {
    forms: [{ words: ['oled', 'ips', 'va', 'tn', 'qled', 'mini led', 'miniled'] }],
    answer: 'OLED has true blacks and strong colors, so it needs less help. IPS has accurate colors but grayish blacks: a little contrast helps. VA has deep blacks but can smear or hide dark detail: lift the shadows. TN is fast but washed out and changes with the viewing angle: more color and contrast help.',
  },
  {
    forms: [{ words: ['hdr'] }],
    answer: 'HDR lets a screen show much brighter highlights and more shades. It needs a monitor that gets bright enough. On cheaper ones it often looks washed out, and normal mode with a bit more contrast looks better. With Windows HDR on, some color filters behave differently.',
  },
  {
    forms: [{ words: ['black crush', 'crushed'] }],
    answer: 'Black crush is when dark detail turns into solid black. It comes from too much contrast, or blacks or gamma set too low. Say "brighten the shadows" to bring the detail back.',
  },
  {
    forms: [{ words: ['banding', 'bands', 'stripes'] }],
    answer: 'Banding is visible steps in what should be a smooth fade, like a sky. Strong gamma, shadow or saturation changes make it worse, because they stretch the colors that are there. Easing the look back helps.',
  },
  {
    forms: [{ words: ['clip', 'clipping', 'clipped', 'blown out', 'blow out', 'neon blob', 'neon blobs'] }],
    answer: 'Clipping is when a color hits its limit, so different shades turn into one flat patch. It happens with very high saturation or brightness. Lower saturation a bit and use vibrance instead.',
  },
  {
    forms: [{ words: ['limited rgb', 'limited range', 'full rgb', 'full range', 'rgb range'] }],
    answer: 'If everything looks gray and washed out on HDMI, your graphics card may be sending limited range. In NVIDIA Control Panel, under Change resolution, set output dynamic range to Full.',
  },
  {
    forms: [{ words: ['nits', 'luminance', 'backlight'] }],
    answer: "Nits measure how bright a screen gets. About 100 to 200 suits a dim room, and 250 or more a sunny one. Raise the monitor's own brightness first: that adds light, while software can only stretch the picture.",
  },
  {
    forms: [{ words: ['contrast ratio'] }],
    answer: "Contrast ratio compares the brightest white with the darkest black. IPS is around 1000:1, VA around 3000:1 or more, and OLED's blacks are truly off. Software can't raise it, only spread the picture over it better.",
  },
  {
    forms: [{ words: ['2.2', 'gamma curve'] }],
    answer: "Gamma 2.2 is the standard brightness curve for screens. Brivel shows 1.00 for \"leave it alone\", so 1.10 means a bit brighter in the middle than your screen's normal curve.",
  },
  {
    forms: [{ words: ['night light', 'nightlight', 'blue light', 'bluelight', 'flux'] }],
    answer: "Blue light filters make the picture warmer. Many people find that easier on the eyes in the evening, but it shifts every color. Say \"night mode\" and I'll set a gentle one.",
  },
  {
    forms: [{ words: ['pro', 'pros'], later: ['use', 'play', 'vibrance', 'setting', 'settings'] }, { words: ['digital vibrance'], later: ['best', 'good', 'should'] }],
    answer: "There's no magic number. Many competitive players raise digital vibrance well above normal so players stand out, then keep everything else simple. Say \"help me see enemies\" for a look built around that.",
  },
  {
    forms: [{ words: ['rgb', 'primary color', 'primary colors'] }],
    answer: 'Every pixel mixes red, green and blue light. All three at full make white, and none makes black. The Red, Green and Blue sliders change how much of each you get.',
  },
  {
    forms: [{ words: ['teal and orange', 'movie color', 'movie colors', 'color grad…'] }],
    answer: "Movies often push shadows toward teal and skin toward orange, because they're opposite colors, so people stand out from the background. Say \"cinematic\" to try it.",
  },
  {
    forms: [{ words: ['warm and cool', 'warm vs cool', 'warm or cool', 'cool and warm', 'cool vs warm', 'cool or warm', 'warm color', 'warm colors', 'cool color', 'cool colors'] }],
    answer: 'Warm colors (red, orange, yellow) feel close and cozy. Cool ones (blue, teal) feel distant and calm. Warm things stand out from cool backgrounds and the other way around.',
  },
  {
    forms: [{ words: ['hurt', 'bad for', 'damage', 'harm'], later: ['eye', 'eyes', 'monitor', 'screen'] }],
    answer: "These settings can't damage your monitor. For your eyes, too much brightness in a dark room is the usual problem. Match the screen to the room, and say \"easy on the eyes\" for a softer look.",
  },
];

/** What the picture settings mean, tried in order. */
export const SETTING_TERMS: readonly (readonly [readonly string[], string])[] = [
  [['saturation'], 'Saturation is how strong every color is. 100% is the game as it ships, 0% is black and white, and 200% and up is very vivid.'],
  [['vibrance'], 'Vibrance lifts dull colors more than bright ones. Up to 100% is done by your NVIDIA driver. Past that, Brivel adds the rest.'],
  [['gamma'], "Gamma moves the mid-tones. Higher makes dim areas brighter while black stays black and white stays white, so it's usually the best way to fix a dark game."],
  [['contrast'], 'Contrast is the gap between light and dark. More looks punchier. Too much hides detail in shadows and bright spots.'],
  [['brightness'], 'Brightness lifts or lowers the whole picture at once. If only dark areas are the problem, gamma and shadows work better.'],
  [['shadow', 'shadows'], 'Shadows changes only the dark parts, so you can see into corners without washing out the rest.'],
  [['highlight', 'highlights'], 'Highlights changes only the bright parts, like sky, snow and lamps. Turn it down for less glare.'],
  [['temperature'], 'Temperature shifts the picture warm (golden) or cool (blue).'],
  [['blacks', 'whites'], 'Blacks sets how deep the darkest parts are, and whites how bright the brightest parts are.'],
  [['tint'], 'Tint colors only the shadows or only the highlights. Cool shadows with warm highlights is the classic movie look.'],
];
