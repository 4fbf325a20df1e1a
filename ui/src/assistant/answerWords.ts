// The word tests that decide which kind of answer a normalised message gets.
import { anyOf, has, tableTest, wordTest } from './words';

/** The message is these words and nothing else, apart from a trailing comma. */
const whole = (source: string) => new RegExp(`^ (?:${source}) (?:, )?$`);

export const EVERYWHERE = wordTest(`(?:${anyOf(['all', 'every', 'any'])}(?: of)?(?: ${anyOf(['my', 'the'])})? ${
  anyOf(['game', 'games'])}|everywhere)`);

const NEGATION = anyOf(['didnt', 'doesnt', 'dont', 'not', 'isnt', 'wont', 'never', 'hasnt', 'aint']);
// What a negation says did not happen, after any run of letters and blanks (not across a comma).
const NOT_DONE = `(?:chang[^ ]*|work[^ ]*|${anyOf(['do', 'doing'])} ${anyOf(['anything', 'shit', 'nothing'])
}|do it|do that|appl[a-z]+|differen[^ ]+|show[^ ]*|update[^ ]*)`;
export const NOTHING_CHANGED = wordTest(`(?:${[
  `${NEGATION} [a-z ]*?(?<= )${NOT_DONE}`,
  `nothing (?:.* )?(?:chang[^ ]*|happen[^ ]*|differen[^ ]*)`,
  `nothings?(?: is)? (?:chang[^ ]*|happen[^ ]*)`,
  `${anyOf(['look', 'looks', 'is', 'its', 'still'])}(?: exactly)?(?: the)? same`,
  anyOf(['no change', 'no difference', 'no effect', 'same thing', 'same as before', 'same look']),
  `${anyOf(['cant see', 'cant tell', 'cant notice'])} ${anyOf(['a', 'any', 'the'])} ${
    anyOf(['change', 'difference', 'changes'])}`,
].map((form) => `(?:${form})`).join('|')})`);

const UNDO_SOMEWHERE = wordTest(`(?:${[
  'undo',
  `${anyOf(['go back', 'went back', 'put it back', 'change it back', 'take it back', 'bring it back'])
  }(?! ${anyOf(['up', 'down', 'a bit', 'a little'])} )`,
  'revert',
  `${anyOf(['previous', 'last'])} ${anyOf(['one', 'look', 'version', 'setting', 'settings'])}`,
  `${anyOf(['before was better', 'before looked better'])}`,
  `${anyOf(['like', 'liked'])}(?: the)? ${anyOf(['old', 'other', 'last', 'previous', 'first'])}`,
  `${anyOf(['made it', 'its', 'thats', 'looks', 'is'])}(?: even)? ${
    anyOf(['worse', 'ugly now', 'terrible', 'horrible', 'awful'])}`,
].map((form) => `(?:${form})`).join('|')})`);
const UNDO_WHOLE = whole(`(?:no )?(?:i )?${anyOf(['dont like', 'hate'])} ${anyOf(['it', 'this', 'that'])
}|${anyOf(['nah', 'nope', 'bad', 'worse', 'ew', 'no'])}`);
export const undoWords = (norm: string) => has(norm, UNDO_SOMEWHERE) || UNDO_WHOLE.test(norm);

export const OPPOSITE = tableTest([
  'opposite', 'wrong way', 'wrong direction', 'other way', 'other direction', 'reverse',
]);

export const RESET = tableTest([
  'reset', 'default', 'defaults', 'start over', 'normal color', 'normal colors', 'plain', 'original',
  'factory', 'turn off', 'turn it off', 'turn the filter off', 'turn everything off', 'look normal',
  'back to normal', 'remove filter', 'remove everything', 'remove the filter', 'remove the everything',
  'remove all filter', 'remove all everything',
]);

export const APPLY = whole(`(?:${anyOf(['yes', 'ok', 'okay', 'yeah'])} )?(?:please )?${
  anyOf(['apply', 'use', 'activate', 'enable'])}(?: ${anyOf(['it', 'this', 'that', 'now', 'the look', 'everywhere', 'please'])})*|${
  anyOf(['do it', 'yes', 'yeah', 'yep', 'sure', 'go ahead', 'put it on', 'turn it on'])}`);

export const SAVE_WORDS = ['save'];
export const SAVE = tableTest(SAVE_WORDS);

export const LESS_WORDS = [
  'less', 'too much', 'too strong', 'too intense', 'overkill', 'weaker', 'softer', 'tone it down',
  'tone that down', 'calm down', 'calm it down', 'half', 'lower', 'reduce', 'not so much',
  'not that much', 'not as much', 'not so strong', 'not that strong', 'not as strong', 'too far',
  'dial it back', 'back a bit', 'go back a bit', 'go back a little', 'too heavy', 'way too',
];
export const LESS = tableTest(LESS_WORDS);

/** After a change that lowered something, "even less" goes on lowering it. */
export const EVEN_LESS = tableTest(['even less']);

export const MORE_WORDS = [
  'more', 'again', 'stronger', 'further', 'keep going', 'still', 'not enough', 'harder', 'crank',
  'pump', 'another', 'higher', 'max', 'increase', 'go on', 'continue', 'extra',
];
export const MORE = tableTest(MORE_WORDS);

export const PRAISE_WORDS = [
  'perfect', 'love', 'good', 'nice', 'thanks', 'thank', 'ty', 'great', 'awesome', 'sick', 'fire',
  'beautiful', 'better', 'amazing', 'cool', 'goated', 'w', 'dope', 'lit',
];
export const PRAISE = tableTest(PRAISE_WORDS);

export const PRAISE_BLOCKER_WORDS = [
  'best', 'setting', 'settings', 'more', 'get', 'make', 'want', 'need', 'recommend', 'not', 'isnt',
];
export const PRAISE_BLOCKERS = tableTest(PRAISE_BLOCKER_WORDS);

export const GREETING_WORDS = ['hi', 'hey', 'hello', 'yo', 'sup', 'help', 'hiya', 'wassup', 'whats up'];
export const GREETING = new RegExp(`^ ${anyOf(GREETING_WORDS)} `);

export const ASKS_FOR_BEST = tableTest([
  'best', 'setting', 'settings', 'recommend…', 'preset', 'setup', 'suggest…', 'optimal', 'optimise…',
  'optimize…', 'good', 'ideal', 'fix', 'improve', 'better', 'look', 'config',
]);

export const BAD = tableTest(['bad', 'ugly', 'wrong', 'weird', 'off', 'trash', 'sucks', 'ass', 'shit', 'garbage']);

export const EXCEPT = tableTest(['except', 'but not']);

export const PART_OF_PICTURE = tableTest([
  'grass', 'sky', 'tree', 'trees', 'water', 'skin', 'skins', 'wall', 'walls', 'blood', 'face',
  'faces', 'leaves', 'hair', 'gun', 'guns', 'weapon', 'weapons',
]);

export const NOT_FRESH = tableTest(['more', 'even', 'still', 'bit']);
