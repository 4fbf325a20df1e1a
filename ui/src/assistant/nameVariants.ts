// The forms in which a user may write a game's name.
import { normalizeName } from './names';

const LEADING_WORDS = /^(?:tom clancys|sid meiers|the) /;
const EDITION = / (?:definitive|deluxe|ultimate|complete|enhanced|gold|remastered|legacy|edition|goty)/;

/** The initials of the words with a final number kept whole: "dying light 2" gives "dl2". */
function initials(full: string): string | null {
  const words = full.split(' ');
  const number = /^[0-9]+$/.test(words[words.length - 1]!) && words.length > 1 ? words.pop()! : '';
  const letters = words.map((word) => word[0]).join('');
  const whole = letters + number;
  return letters.length >= 2 && whole.length >= 3 ? whole : null;
}

/** Full name, main title, without "the", without the edition, initials, without the number. */
export function nameVariants(name: string): string[] {
  const full = normalizeName(name);
  const words = full.split(' ');
  const cut = EDITION.exec(full);
  const variants = [
    full,
    normalizeName(name.split(/:|–| - /)[0]!),
    full.replace(LEADING_WORDS, ''),
    cut ? full.slice(0, cut.index) : full,
    initials(full),
    /^[0-9]+$/.test(words[words.length - 1]!) && words.length > 2
      ? words.slice(0, -1).join(' ') : null,
  ];
  return [...new Set(variants)].filter((v): v is string => v !== null && v.length >= 3);
}
