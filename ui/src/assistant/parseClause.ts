// One clause of a message to its moves and styles.
import { amountOf, hasPercentage } from './amount';
import {
  ANY_AXIS_WORD, AREA_TESTS, AXIS_CONDITIONS, AXIS_TESTS, BLACK_TESTS, FLAG_TESTS, LIGHT,
  NEVER_TURNED_DOWN, NIGHT_TESTS, PRAISE_TESTS, REFUSAL, STYLE_CONDITIONS, STYLE_TESTS,
  type AxisTests,
} from './clauseWords';
import { padded } from './names';
import type { Direction, LookOp, MoveAxis, Strength, Style } from './types';
import { firstMatch, has, removeAll, removeFirst } from './words';

type MoveOp = Extract<LookOp, { t: 'move' }>;

interface Flags {
  strength: Strength;
  too: boolean;
  enough: boolean;
  negation: boolean;
  request: boolean;
  description: boolean;
  less: boolean;
  /** A less word other than the "no" of "no colors", which asks for black and white. */
  lessBesidesNoColor: boolean;
  more: boolean;
}

function flagsOf(clause: string, strength: Strength): Flags {
  const f = FLAG_TESTS;
  const request = has(clause, f.request);
  return {
    strength: has(clause, f.ownStrength) || hasPercentage(clause) ? amountOf(clause) : strength,
    too: has(clause, f.too),
    enough: has(clause, f.enough),
    negation: has(clause, f.negation),
    request,
    description: !request && (f.descriptionStart.test(clause) || has(clause, f.describingVerb)),
    less: has(clause, f.less),
    lessBesidesNoColor: has(removeAll(clause, f.noColor), f.less),
    more: has(clause, f.more),
  };
}

function refuses(clause: string): boolean {
  const r = REFUSAL;
  return (has(clause, r.negated) && !has(clause, r.want))
    || (has(clause, r.keep) && !has(clause, r.keepUnless));
}

const isComparative = (word: string) => /(?:er|hten|rken)$/.test(word);

/**
 * Which way a word found in the clause really asks to move, and whether the clause complains of
 * the present picture: "too dark" asks for lighter, "its so gray" complains of the gray.
 */
function resolve(dir: Direction, word: string, bad: readonly string[] | 'any', text: string,
  flags: Flags): { d: Direction; complaint: boolean } {
  const comparative = isComparative(word);
  const flip = (-dir) as Direction;
  const c = AXIS_CONDITIONS;
  if (flags.too && !comparative) {
    return { d: flags.negation && !has(text, c.tooMuch) ? dir : flip, complaint: true };
  }
  if (flags.enough) return { d: flags.negation ? dir : flip, complaint: flags.negation };
  if (has(text, c.notSo) || has(text, c.less) || (flags.less && !flags.more)) {
    return { d: flip, complaint: false };
  }
  if (flags.negation && !flags.request) return { d: dir, complaint: true };
  if (flags.negation) return { d: flip, complaint: false };
  const isBad = bad === 'any' || bad.some((b) => word.includes(b));
  if (flags.description && !comparative && !flags.more && isBad) return { d: flip, complaint: true };
  return { d: dir, complaint: false };
}

/** The light word that decides a direction: the first up word, else the first down word. */
function lightWord(text: string): { dir: Direction; word: string } | null {
  const up = firstMatch(text, LIGHT.up);
  if (up) return { dir: 1, word: up[0] };
  const down = firstMatch(text, LIGHT.down);
  return down ? { dir: -1, word: down[0] } : null;
}

const withoutLightWords = (text: string) => removeFirst(removeFirst(text, LIGHT.up), LIGHT.down);

/** Reads one clause; `strength` is the message's, used where the clause names none of its own. */
export function parseClause(clause: string, strength: Strength): LookOp[] {
  const whole = padded(clause.trim());
  if (!whole.trim() || refuses(whole)) return [];
  const flags = flagsOf(whole, strength);
  const n = flags.strength;
  const ops: LookOp[] = [];
  const move = (a: MoveAxis, d: Direction, s: Strength, complaint?: boolean) => {
    const op: MoveOp = { t: 'move', a, d, n: s };
    if (complaint !== undefined) op.complaint = complaint;
    ops.push(op);
  };
  let text = whole;

  // Night mode, or a look like the night.
  if (has(text, NIGHT_TESTS.nightMode)) {
    ops.push({ t: 'style', s: 'eyes', n });
    text = removeAll(text, NIGHT_TESTS.nightMode);
  } else if (has(text, NIGHT_TESTS.likeNight)) {
    move('light', -1, 3);
    move('warmth', -1, 1);
    text = ' ';
  }

  // The dark parts of the picture.
  const darkArea = has(text, AREA_TESTS.dark);
  if (darkArea) {
    const earlier = text;
    text = removeAll(text, AREA_TESTS.dark);
    const light = lightWord(text);
    if (light) {
      const { d, complaint } = resolve(light.dir, light.word, 'any', text, flags);
      move('night', d, n, complaint);
      if (d === 1 && complaint && has(earlier, NIGHT_TESTS.night)) move('light', 1, 1, false);
      text = withoutLightWords(text);
    } else {
      move('night', has(text, AREA_TESTS.darkDeeper) ? -1 : 1, n, false);
    }
  }

  // The bright parts: sky, lights, glare.
  if (has(text, AREA_TESTS.bright) && !has(text, AREA_TESTS.colorNamed)) {
    const copy = removeAll(text, AREA_TESTS.bright);
    const light = lightWord(copy);
    let d: Direction;
    if (light) d = resolve(light.dir, light.word, 'any', copy, flags).d;
    else d = flags.more && !AREA_TESTS.glareWords.test(text) ? 1 : -1;
    move('glare', d, n, flags.too);
    text = withoutLightWords(copy);
  }

  // "cant see" without saying where or what.
  if (has(text, AREA_TESTS.cantSee) && !darkArea && !namesStyle(text, 'visibility')
    && !has(text, AREA_TESTS.notAboutThePicture)) {
    move('light', 1, n, true);
    move('night', 1, 1, false);
    text = removeFirst(text, LIGHT.down);
  }

  // Deeper or crushed blacks.
  if (has(text, BLACK_TESTS.deeper)) {
    move('blacks', 1, n, false);
    text = removeAll(text, BLACK_TESTS.deeperStretch);
  } else if (has(text, BLACK_TESTS.crushed)) {
    move('blacks', -1, n, false);
    move('night', 1, 1, false);
    text = `${text.slice(0, firstMatch(text, BLACK_TESTS.black)!.index)} `;
  }

  text = readStyles(text, flags, ops, move);
  text = readPraise(text, flags, ops);
  for (const axis of AXIS_TESTS) readAxis(axis, text, flags, ops, move);
  return ops;
}

type Mover = (a: MoveAxis, d: Direction, s: Strength, complaint?: boolean) => void;

const STYLE_TEST_OF = new Map(STYLE_TESTS);

function namesStyle(text: string, style: Style): boolean {
  return STYLE_TEST_OF.get(style)!.some((test) => has(text, test));
}

function readStyles(start: string, flags: Flags, ops: LookOp[], move: Mover): string {
  const c = STYLE_CONDITIONS;
  let text = start;
  for (const [style, tests] of STYLE_TESTS) {
    if (!tests.some((test) => has(text, test))) continue;
    if ((style === 'horror' || style === 'anime') && has(text, c.genreNamed)) continue;
    if (style === 'natural' && has(text, c.fake) && !has(text, c.naturalContext)) continue;
    const less = style === 'bw' ? flags.lessBesidesNoColor : flags.less;
    const turnedDown = (less || has(text, c.too)) && !NEVER_TURNED_DOWN.has(style);
    if (!turnedDown) ops.push({ t: 'style', s: style, n: flags.strength });
    else if (style === 'neon') move('color', -1, flags.strength, true);
    else if (style !== 'bw') ops.push({ t: 'style', s: 'natural', n: 1 });
    for (const test of tests) text = removeAll(text, test);
    if (style === 'washed') text = removeAll(text, c.afterWashed);
  }
  return text;
}

/** "make it look cool" asks for the game's best look, not for a cooler one. */
function readPraise(start: string, flags: Flags, ops: LookOp[]): string {
  const p = PRAISE_TESTS;
  if (!has(start, p.praise) || has(start, p.notPraise)) return start;
  const text = removeAll(start, p.removed);
  if (flags.request && ops.length === 0 && !has(text, ANY_AXIS_WORD)) {
    ops.push({ t: 'style', s: 'best', n: flags.strength });
  }
  return text;
}

function readAxis({ axis, up, down, nouns, bad }: AxisTests, text: string, flags: Flags,
  ops: LookOp[], move: Mover): void {
  const n = flags.strength;
  const c = AXIS_CONDITIONS;
  const hasMove = (a: MoveAxis) => ops.some((op) => op.t === 'move' && op.a === a);
  const upWord = up && firstMatch(text, up);
  const downWord = !upWord && down ? firstMatch(text, down) : null;
  const found = upWord ? { dir: 1 as Direction, word: upWord[0] }
    : downWord ? { dir: -1 as Direction, word: downWord[0] } : null;

  if (found) {
    if (axis === 'light' && ['light', 'dark', 'bright'].includes(found.word)
      && has(text, c.colorShade)) {
      if (found.word === 'bright' && has(text, c.brightColors) && !hasMove('color')) {
        move('color', flags.too || flags.less ? -1 : 1, n);
      }
      return;
    }
    const { d, complaint } = resolve(found.dir, found.word, bad, text, flags);
    if (!hasMove(axis)) move(axis, d, n, complaint);
    return;
  }

  if (!nouns || !has(text, nouns)) return;
  if (axis === 'color' && ops.length > 0
    && !(flags.more || flags.less || flags.too || flags.enough)) return;
  const sign = has(text, c.darkness) ? -1 : 1;
  let dir: number;
  if (flags.too) dir = has(text, c.lowWeak) ? 1 : -1;
  else if (flags.enough) dir = flags.negation ? 1 : -1;
  else if (flags.less && !flags.more) dir = -1;
  else if (flags.more || has(text, c.lacking) || (axis !== 'light' && !flags.description)) dir = 1;
  else return;
  move(axis, (dir * sign) as Direction, n, flags.too);
}
