import { describe, expect, test } from 'vitest';
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import { colorKnowledgeAnswer } from '../../../src/assistant/colorKnowledge';
import { ASK_HELP_TEXT } from '../../../src/assistant/data/knowledgeTexts';
import { guessedGame } from '../../../src/assistant/guess';
import { describeGame, knowledgeAnswer } from '../../../src/assistant/knowledge';
import { normalizeMessage } from '../../../src/assistant/normalizeMessage';
import type { GameProfile } from '../../../src/assistant/types';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import type { Look } from '../../../src/types/config';

const game = (id: string) => GAME_CATALOG.find((g) => g.id === id)!;
const ask = (message: string, g: GameProfile | null = null, look: Look = LOOK_DEFAULTS) =>
  knowledgeAnswer(normalizeMessage(message), g, look);

const SAFE_WITH_BRIVEL = "Brivel only changes the picture Windows shows. It never reads or edits a game, so it works like your monitor's own color settings. ";
const LOW_RISK = "That makes color changes low risk, but every game sets its own rules, so I can't promise. Brightening night areas, zoom and extra crosshairs are the parts games are strictest about.";
const SAFE_PICKS = 'Bright green, cyan and magenta are safe picks, because few games have much of them on walls and ground. Avoid whatever color the map is made of. A thin black outline helps on every background.';

test('the help text', () => {
  expect(ASK_HELP_TEXT).toBe('Talk to me like a person. Name a game ("best settings for Grimholt"), say what you want ("make it darker", "warm and cinematic"), or say what\'s wrong ("too dark", "looks washed out", "I can\'t see enemies"). Exact numbers work too ("saturation 200"), and so does "undo".');
});

describe('rules and cheating', () => {
  const solo = GAME_CATALOG.find((g) => g.solo && !g.rule)!;
  test.each([
    ['is this bannable', null, SAFE_WITH_BRIVEL + LOW_RISK],
    ['will i get banned', game('grimholt'), `${game('grimholt').rule} ${SAFE_WITH_BRIVEL}${LOW_RISK}`],
    ['is it allowed', game('cs2'), `I don't have Counter-Strike 2's own rules. ${SAFE_WITH_BRIVEL}${LOW_RISK}`],
    ['does vac detect it', solo,
      `I don't have ${solo.name}'s own rules. ${SAFE_WITH_BRIVEL}${solo.name} is mostly played alone, so there's little to worry about there. ${LOW_RISK}`],
  ] as [string, GameProfile | null, string][])('%j', (message, g, want) => expect(ask(message, g)).toBe(want));
});

describe('crosshair and outline colours', () => {
  test.each([
    ['crosshair color', null, `${SAFE_PICKS} You can set it on the Crosshair page.`],
    ['best crosshair', game('robrun'),
      `For ROB RUN, try white or cyan with a black outline. It has strong colors, and those colors rarely show up there. A thin black outline helps on every background. ${game('robrun').rule}`],
    ['what crosshair color', game('cs2'),
      'For Counter-Strike 2, try cyan. It has warm, golden light, and those colors rarely show up there. A thin black outline helps on every background. You can set it on the Crosshair page.'],
    ['what color should the outline be', null,
      "If the game lets you choose the enemy outline color, pick one the maps don't use. Yellow and purple usually stand out more than red, because red also shows up on walls, blood and effects."],
  ] as [string, GameProfile | null, string][])('%j', (message, g, want) => expect(ask(message, g)).toBe(want));

  test('a crosshair for a map names the map and its first trait', () => {
    const icebox = { ...game('valorant'), traits: ['snow', 'cool'] as const, map: 'Icebox' };
    expect(ask('crosshair color', icebox)).toMatch(/^For Icebox, try magenta or black-outlined red\. It has snow and white light,/);
  });
});

describe('games and maps', () => {
  test.each([
    ['what maps are there', game('valorant'),
      "For VALORANT I know Icebox, Ascent, Bind, Haven, Split, Breeze, Fracture, Pearl, Lotus, Sunset and Abyss. Name one and I'll set the colors up for it."],
    ['which maps', game('r6'),
      'I don\'t know Rainbow Six Siege\'s maps by name. Tell me what they look like, for example "it\'s all snow".'],
    ['tell me about it', game('tarkov'),
      'Escape from Tarkov is a dark, moody game. The picture is mostly dark areas and muted browns and grays. Colors that stand out there: bright green or cyan. I also know its maps, like Factory, Customs and Woods.'],
    ['what does it look like', game('grimholt'),
      `Grimholt is a dark, moody game. The picture is mostly muted browns and grays and dark areas. Colors that stand out there: cyan or bright green. I also know its maps, like the snow biome, the desert biome and the jungle biome. ${game('grimholt').rule}`],
    ['which games do you know', null,
      'Any game works. I know how 329 games look, like Grimholt, ROB RUN, VALORANT, Counter-Strike 2, Fortnite, Apex Legends, Elden Ring and Minecraft, plus 54 maps. For others I go by the name and what you tell me.'],
  ] as [string, GameProfile | null, string][])('%j', (message, g, want) => expect(ask(message, g)).toBe(want));

  test('a made-up game is described by its kind only', () => {
    expect(describeGame(guessedGame('Night Racer Turbo'))).toBe(
      "I don't know Night Racer Turbo itself, only that it sounds like a driving game. Tell me what bothers you about the picture and I'll fix that.");
  });
});

describe('colour knowledge', () => {
  test.each([
    ['what stands out against green', 'Against green, magenta (bright pink) stands out most. Opposite colors on the color wheel give the strongest contrast, and a big difference in brightness helps just as much.'],
    ['what stands out against red and green', 'Against red, cyan stands out most. Opposite colors on the color wheel give the strongest contrast, and a big difference in brightness helps just as much.'],
    ['which color pops on snow', 'Against snow, magenta or red stands out most. Opposite colors on the color wheel give the strongest contrast, and a big difference in brightness helps just as much.'],
    ['what do red and blue make', 'On a screen, red and blue light make magenta. Paint mixes differently, because screens add light and paint takes it away.'],
    ['what do blue and yellow make together', 'On a screen, blue and yellow light make white or gray. Paint mixes differently, because screens add light and paint takes it away.'],
    ['what do red and cyan make', null],
    ['what is hdr', 'HDR lets a screen show much brighter highlights and more shades. It needs a monitor that gets bright enough. On cheaper ones it often looks washed out, and normal mode with a bit more contrast looks better. With Windows HDR on, some color filters behave differently.'],
    ['hdr', null],
    ['is oled better', 'OLED has true blacks and strong colors, so it needs less help. IPS has accurate colors but grayish blacks: a little contrast helps. VA has deep blacks but can smear or hide dark detail: lift the shadows. TN is fast but washed out and changes with the viewing angle: more color and contrast help.'],
    ['what settings do pros use', "There's no magic number. Many competitive players raise digital vibrance well above normal so players stand out, then keep everything else simple. Say \"help me see enemies\" for a look built around that."],
    ['is it bad for my eyes', "These settings can't damage your monitor. For your eyes, too much brightness in a dark room is the usual problem. Match the screen to the room, and say \"easy on the eyes\" for a softer look."],
    ['what does 2.2 mean', 'Gamma 2.2 is the standard brightness curve for screens. Brivel shows 1.00 for "leave it alone", so 1.10 means a bit brighter in the middle than your screen\'s normal curve.'],
  ])('%j', (message, want) => expect(colorKnowledgeAnswer(normalizeMessage(message))).toBe(want));
});

describe('settings, the assistant itself and the current look', () => {
  test.each([
    ['what does vibrance mean', 'Vibrance lifts dull colors more than bright ones. Up to 100% is done by your NVIDIA driver. Past that, Brivel adds the rest.'],
    ['what is the difference between vibrance and saturation', "Saturation makes every color stronger by the same amount. Vibrance mostly lifts the dull ones, so bright colors don't turn neon. Use saturation for a big change and vibrance to top it up."],
    ['explain tint', 'Tint colors only the shadows or only the highlights. Cool shadows with warm highlights is the classic movie look.'],
    ['what are whites', 'Blacks sets how deep the darkest parts are, and whites how bright the brightest parts are.'],
    ['remove the grass', 'I can\'t do that. I only change the colors of the finished picture, so I can\'t take things out of it or show what\'s behind them. Turning grass or foliage down in the game\'s own graphics settings is the safe way. I can make players stand out more: say "help me see enemies".'],
    ['does it lower fps', 'The colors are applied by Windows and your graphics card, not inside the game, so the cost is tiny. If a game feels slower, turn Colors off at the top right and compare.'],
    ['fps', null],
    ['zoom settings', 'I only do colors here. Zoom and Dira Zured are on the Boost & Zoom page, and Crosshair, Resolution and Phone each have their own page on the left.'],
    ['zoom makes it bright', null],
    ['are you a bot', "I'm a small helper built into Brivel. I'm not a big online AI: I know about picture settings and I work offline, so nothing you type leaves your PC."],
    ['who are you', "I'm a small helper built into Brivel. I'm not a big online AI: I know about picture settings and I work offline, so nothing you type leaves your PC."],
    ['how do i save', ASK_HELP_TEXT],
    ['what can you do', ASK_HELP_TEXT],
    ['is it colorblind friendly', 'Check the game\'s own colorblind mode first, because it can change just the enemies and markers. I can only shift the whole picture. For red-green color blindness, more contrast and stronger blues help most, and yellow or purple outlines are easier to see than red. For blue-yellow, use red or cyan markers. Want to try it? Say "stronger blues and more contrast".'],
  ])('%j', (message, want) => expect(ask(message)).toBe(want));

  test.each([
    ['what are my current settings', LOOK_DEFAULTS, null, 'Right now everything is at normal Windows colors.'],
    ['what are my current settings', { ...LOOK_DEFAULTS, saturation: 150, gamma: 110 }, null,
      'Right now: Saturation 150%, Gamma 1.10. Everything else is at its normal value.'],
    ['show me the look', { ...LOOK_DEFAULTS, brightness: -5 }, game('cs2'),
      'For Counter-Strike 2: Brightness 95%. Everything else is at its normal value.'],
    ['what did you change', { ...LOOK_DEFAULTS, temperature: -8 }, null,
      'Right now: Temperature \u22128. Everything else is at its normal value.'],
    ['what are the best settings', LOOK_DEFAULTS, null, null],
  ] as [string, Look, GameProfile | null, string | null][])('current look: %j', (message, look, g, want) => {
    expect(ask(message, g, look)).toBe(want);
  });
});
