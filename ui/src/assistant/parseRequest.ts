// A whole message to its ordered list of look changes.
import { amountOf } from './amount';
import { COLOR_SYNONYMS } from './data/requestWords';
import { parseExplicitSettings } from './explicitSettings';
import { normalizeMessage } from './normalizeMessage';
import { parseClause } from './parseClause';
import type { LookOp, Strength } from './types';
import { firstMatch, has, tableTest, wordTest } from './words';

const SYNONYMS = COLOR_SYNONYMS.map(([base, words]) => [tableTest(words), base] as const);
const EXCEPT = /(?<= )(?:except|but not)(?= )[^,]*/g;
const CLAUSE_BREAK = wordTest(
  '(?:,|but|then|though|although|plus|while|because|cuz|cause)');
const PART_BREAK = wordTest('(?:and|&)');
const MODIFIER = tableTest([
  'less', 'more', 'too', 'not', 'reduce', 'lower', 'boost', 'increase', 'raise', 'stronger',
  'weaker',
]);
const CARRIES_ITS_OWN = tableTest(['less', 'more', 'too', 'not', 'pop']);
const COMPARATIVE = /(?<= )[^ ]*er(?= )/;
const TAIL = tableTest(['stronger', 'weaker', 'up', 'down', 'less', 'more']);

function opKey(op: LookOp): string {
  if (op.t === 'move') return op.a;
  if (op.t === 'style') return `s:${op.s}`;
  return `f:${op.f}`;
}

/**
 * The parts of one clause joined by "and". Parts that all read alone stand as they are; a bare
 * part borrows the modifier of the first part or the direction word of the last, so that
 * "less contrast and saturation" asks for less of both.
 */
function readClause(clause: string, strength: Strength): LookOp[] {
  // Clauses and parts are cut at words between blanks, so each keeps a blank at both ends.
  const parts = clause.split(PART_BREAK).filter((part) => part.trim());
  if (parts.length < 2) return parseClause(clause, strength);
  const read = parts.map((part) => parseClause(part, strength));
  if (!read.every((ops) => ops.length > 0)) {
    return read.some((ops) => ops.length > 0) ? read.flat() : parseClause(clause, strength);
  }
  const comparative = (part: string) => COMPARATIVE.test(part);
  const standAlone = !has(clause, MODIFIER)
    || parts.slice(1).every((part) => has(part, CARRIES_ITS_OWN) || comparative(part));
  if (standAlone) return read.flat();
  const lead = firstMatch(parts[0], MODIFIER)?.[0];
  const tail = firstMatch(parts[parts.length - 1], TAIL)?.[0];
  return parts.flatMap((part) => {
    if (has(part, MODIFIER) || comparative(part)) return parseClause(part, strength);
    if (lead) return parseClause(`${lead} ${part}`, strength);
    if (tail) return parseClause(`${part} ${tail}`, strength);
    return parseClause(part, strength);
  });
}

/**
 * The look changes a message asks for, at most one per axis, style or field, explicit
 * settings first. An empty list means nothing was understood.
 */
export function parseRequest(message: string): LookOp[] {
  let text = normalizeMessage(message);
  for (const [test, base] of SYNONYMS) text = text.replace(test, base);
  text = text.replace(EXCEPT, ' , ');
  const { ops: settings, rest } = parseExplicitSettings(text);
  const strength = amountOf(rest);
  const ops: LookOp[] = [...settings];
  for (const clause of rest.split(CLAUSE_BREAK)) ops.push(...readClause(clause, strength));

  const merged: LookOp[] = [];
  const places = new Map<string, number>();
  for (const op of ops) {
    const key = opKey(op);
    const place = places.get(key);
    if (place === undefined) {
      places.set(key, merged.length);
      merged.push(op);
    } else {
      merged[place] = op;
    }
  }
  if (!merged.some((op) => op.t === 'style' && op.s === 'washed')) return merged;
  return merged.filter((op) => !(op.t === 'move' && op.a === 'color' && op.complaint === true));
}
