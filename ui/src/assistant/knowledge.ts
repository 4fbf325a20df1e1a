// Fixed answers to questions: a game's rules, crosshair and outline colours, colour blindness,
// a game's maps and looks, colour theory, what the settings mean, what the assistant can and
// cannot do, and what the current look is.
import type { Look } from '../types/config';
import { GAME_CATALOG, GAME_MAPS } from './catalog';
import { colorKnowledgeAnswer } from './colorKnowledge';
import { TRAITS } from './data/traits';
import { ASK_HELP_TEXT, KIND_DESCRIPTIONS, SETTING_TERMS } from './data/knowledgeTexts';
import { currentLookLines, joinAnd } from './describeLook';
import type { GameProfile } from './types';
import { anyOf, has, tableTest, wordTest } from './words';

const QUESTION_START = new RegExp(`^ (?:${anyOf(['so', 'ok', 'and', 'but', 'wait', 'hey'])} )?${anyOf([
  'what', 'whats', 'why', 'how', 'hows', 'does', 'do', 'is', 'are', 'will', 'would', 'can i',
  'can you get', 'could i', 'should', 'explain', 'difference', 'which', 'who', 'tell me', 'am i', 'when',
])} `);
const ASKS_MEANING = tableTest([
  'what', 'whats', 'explain', 'difference', 'mean', 'means', 'meaning', 'tell me about', 'how does',
  'what does',
]);

const RULES = tableTest([
  'ban', 'bans', 'banned', 'bannable', 'allowed', 'legal', 'cheat', 'cheating', 'anti cheat',
  'anticheat', 'vac', 'eac', 'battleye', 'vanguard', 'detected', 'detectable', 'against the rules',
]);
const CROSSHAIR = tableTest(['crosshair', 'reticle', 'aim point', 'aimpoint']);
const CROSSHAIR_ASK = tableTest(['color', 'what', 'which', 'best', 'good']);
const OUTLINE = wordTest(`(?:${anyOf(['outline color', 'outlines color', 'enemy highlight color', 'highlight color'])
}|color (?:.* )?${anyOf(['outline', 'outlines', 'enemy highlight'])})`);
const COLOR_BLIND = tableTest(['color blind…', 'colorblind…', 'protan…', 'deutan…', 'deuteran…', 'tritan…']);
const MAPS = tableTest(['what maps', 'which maps']);
const ABOUT_GAME = wordTest(`(?:${anyOf([
  'tell me about', 'describe', 'do you know', 'do u know', 'u know', 'you know', 'what do you know',
  'what do u know', 'what kind of', 'what type of', 'whats it like', 'info on', 'info about', 'genre',
])}|${anyOf(['what does', 'what do'])} (?:.* )?look like|${anyOf(['what color', 'what colors'])} ${
  anyOf(['does', 'do', 'is', 'are', 'has'])})`);
const PICTURE_THINGS = tableTest([
  'grass', 'foliage', 'bushes', 'trees', 'leaves', 'smoke', 'wall', 'walls', 'wallhack', 'esp', 'aimbot',
]);
const REMOVE = tableTest([
  'remove', 'no', 'hide', 'see through', 'delete', 'turn off', 'without', 'wallhack', 'esp', 'aimbot',
  'get rid',
]);
const PERFORMANCE = tableTest(['fps', 'performance', 'lag', 'laggy', 'latency', 'input delay', 'stutter…']);
const SLOWER = tableTest(['drop…', 'lose', 'lower', 'hurt', 'affect', 'cause…', 'lag…']);
const OTHER_PAGES = tableTest(['zoom', 'crosshair', 'dark boost', 'resolution', 'stretched', 'phone']);
const COLOR_WORDS = tableTest(['color', 'saturat…', 'bright…']);
const RECOMMEND = tableTest(['best', 'good', 'recommend']);
/** A question for the look in force: "what are my current settings", "what did you change". */
export const CURRENT_LOOK_WORDS = {
  asking: ['what', 'whats', 'show', 'list', 'tell me'],
  whose: ['my', 'current', 'the', 'your'],
  what: ['setting', 'settings', 'look', 'filter', 'values', 'numbers'],
  askingDone: ['what did you', 'what have you'],
  done: ['change', 'do', 'set'],
};
const { asking, whose, what, askingDone, done } = CURRENT_LOOK_WORDS;
const CURRENT_LOOK = wordTest(`(?:${anyOf(asking)} (?:.* )?${anyOf(whose)} (?:.* )?${anyOf(what)
}|${anyOf(askingDone)} ${anyOf(done)})`);
const VIBRANCE = tableTest(['vibrance']);
const SATURATION = tableTest(['saturation']);
const SETTINGS = SETTING_TERMS.map(([words, answer]) => ({ test: tableTest(words), answer }));
const WHAT_YOU_ARE = wordTest(`(?:${anyOf(['are you', 'r u', 'is this', 'you'])}(?: ${anyOf(['a', 'an', 'real', 'really'])})? ${
  anyOf(['ai', 'chatgpt', 'bot', 'human', 'robot', 'gpt', 'claude', 'person'])}|who are you)`);
const WHICH_GAMES = tableTest(['what games', 'which games', 'how many games']);
const HOW_TO_USE = wordTest(`(?:${anyOf(['how do i', 'how can i'])} ${anyOf(['use', 'apply', 'save'])}|${
  anyOf(['what can you do', 'what can u do', 'how does this work'])})`);

const NOT_A_GAME_CHANGER = "Brivel only changes the picture Windows shows. It never reads or edits a game, so it works like your monitor's own color settings. ";
const LOW_RISK = "That makes color changes low risk, but every game sets its own rules, so I can't promise. Brightening night areas, zoom and extra crosshairs are the parts games are strictest about.";
const SAFE_CROSSHAIRS = 'Bright green, cyan and magenta are safe picks, because few games have much of them on walls and ground. Avoid whatever color the map is made of.';
const OUTLINE_ANSWER = "If the game lets you choose the enemy outline color, pick one the maps don't use. Yellow and purple usually stand out more than red, because red also shows up on walls, blood and effects.";
const COLOR_BLIND_ANSWER = 'Check the game\'s own colorblind mode first, because it can change just the enemies and markers. I can only shift the whole picture. For red-green color blindness, more contrast and stronger blues help most, and yellow or purple outlines are easier to see than red. For blue-yellow, use red or cyan markers. Want to try it? Say "stronger blues and more contrast".';
const CANT_REMOVE = 'I can\'t do that. I only change the colors of the finished picture, so I can\'t take things out of it or show what\'s behind them. Turning grass or foliage down in the game\'s own graphics settings is the safe way. I can make players stand out more: say "help me see enemies".';
const PERFORMANCE_ANSWER = 'The colors are applied by Windows and your graphics card, not inside the game, so the cost is tiny. If a game feels slower, turn Colors off at the top right and compare.';
const OTHER_PAGES_ANSWER = 'I only do colors here. Zoom and Dira Zured are on the Boost & Zoom page, and Crosshair, Resolution and Phone each have their own page on the left.';
const VIBRANCE_VS_SATURATION = "Saturation makes every color stronger by the same amount. Vibrance mostly lifts the dull ones, so bright colors don't turn neon. Use saturation for a big change and vibrance to top it up.";
const WHAT_I_AM = "I'm a small helper built into Brivel. I'm not a big online AI: I know about picture settings and I work offline, so nothing you type leaves your PC.";

function rulesAnswer(game: GameProfile | null): string {
  const own = !game ? '' : game.rule ? `${game.rule} ` : `I don't have ${game.name}'s own rules. `;
  const solo = game?.solo ? `${game.name} is mostly played alone, so there's little to worry about there. ` : '';
  return own + NOT_A_GAME_CHANGER + solo + LOW_RISK;
}

function crosshairAnswer(game: GameProfile | null): string {
  const trait = game?.traits?.[0];
  const pick = game && trait
    ? `For ${game.map ?? game.name}, try ${TRAITS[trait].aim}. It has ${TRAITS[trait].is}, and those colors rarely show up there.`
    : SAFE_CROSSHAIRS;
  const end = game?.id === 'robrun' && game.rule ? ` ${game.rule}` : ' You can set it on the Crosshair page.';
  return `${pick} A thin black outline helps on every background.${end}`;
}

function mapsAnswer(game: GameProfile): string {
  const maps = GAME_MAPS.filter((map) => map.game === game.id);
  if (maps.length === 0) {
    return `I don't know ${game.name}'s maps by name. Tell me what they look like, for example "it's all snow".`;
  }
  return `For ${game.name} I know ${joinAnd(maps.map((map) => map.name))}. Name one and I'll set the colors up for it.`;
}

function currentLookAnswer(game: GameProfile | null, look: Look): string {
  const lines = currentLookLines(look);
  if (lines.length === 0) return 'Right now everything is at normal Windows colors.';
  return `${game ? `For ${game.name}` : 'Right now'}: ${lines.join(', ')}. Everything else is at its normal value.`;
}

function gamesAnswer(): string {
  const firstSix = GAME_CATALOG.slice(0, 6).map((game) => game.name).join(', ');
  return `Any game works. I know how ${GAME_CATALOG.length} games look, like ${firstSix}, Elden Ring and Minecraft, `
    + `plus ${GAME_MAPS.length} maps. For others I go by the name and what you tell me.`;
}

/** What the assistant knows of a game, in a few sentences. */
export function describeGame(game: GameProfile): string {
  const traits = game.traits ?? [];
  if (game.guessed && traits.length === 0) {
    return `I don't know ${game.name} itself, only that it sounds like ${KIND_DESCRIPTIONS[game.kind]}. `
      + "Tell me what bothers you about the picture and I'll fix that.";
  }
  const maps = GAME_MAPS.filter((map) => map.game === game.id);
  const pieces = [`${game.name} is ${KIND_DESCRIPTIONS[game.kind]}. `];
  if (traits.length > 0) {
    pieces.push(`The picture is mostly ${joinAnd(traits.slice(0, 3).map((t) => TRAITS[t].is))}. `);
    pieces.push(`Colors that stand out there: ${TRAITS[traits[0]!].aim}. `);
  }
  if (maps.length > 0) pieces.push(`I also know its maps, like ${joinAnd(maps.slice(0, 3).map((map) => map.name))}. `);
  if (game.rule) pieces.push(game.rule);
  return pieces.join('').trim();
}

/**
 * The fixed answer to a question in a normalised message, about the game at hand and the look
 * in force for it; null when the message is no question these answers cover.
 */
export function knowledgeAnswer(message: string, game: GameProfile | null, look: Look): string | null {
  const isQuestion = QUESTION_START.test(message);
  const asksMeaning = has(message, ASKS_MEANING);
  if (has(message, RULES)) return rulesAnswer(game);
  if (has(message, CROSSHAIR) && has(message, CROSSHAIR_ASK)) return crosshairAnswer(game);
  if (has(message, OUTLINE)) return OUTLINE_ANSWER;
  if (has(message, COLOR_BLIND)) return COLOR_BLIND_ANSWER;
  if (game && !game.solo && has(message, MAPS)) return mapsAnswer(game);
  if (game && has(message, ABOUT_GAME)) return describeGame(game);
  const color = colorKnowledgeAnswer(message);
  if (color !== null) return color;
  if (has(message, PICTURE_THINGS) && has(message, REMOVE)) return CANT_REMOVE;
  if (has(message, PERFORMANCE) && (isQuestion || has(message, SLOWER))) return PERFORMANCE_ANSWER;
  if (has(message, OTHER_PAGES) && !has(message, COLOR_WORDS)) return OTHER_PAGES_ANSWER;
  if (!has(message, RECOMMEND) && has(message, CURRENT_LOOK)) return currentLookAnswer(game, look);
  if (asksMeaning && has(message, VIBRANCE) && has(message, SATURATION)) return VIBRANCE_VS_SATURATION;
  if (asksMeaning) {
    const term = SETTINGS.find(({ test }) => has(message, test));
    if (term) return term.answer;
  }
  if (has(message, WHAT_YOU_ARE)) return WHAT_I_AM;
  if (has(message, WHICH_GAMES)) return gamesAnswer();
  if (has(message, HOW_TO_USE)) return ASK_HELP_TEXT;
  return null;
}
