import { describe, expect, test } from 'vitest';
import { GAME_CATALOG } from '../../../src/assistant/catalog';
import { composeAnswer } from '../../../src/assistant/composeAnswer';
import { NO_RULES_NOTE } from '../../../src/assistant/data/answerTexts';
import { ASK_HELP_TEXT } from '../../../src/assistant/data/knowledgeTexts';
import { followUpChips, whyThisLook } from '../../../src/assistant/followUps';
import type { LookOp } from '../../../src/assistant/types';
import { LOOK_DEFAULTS } from '../../../src/data/lookDefaults';
import type { Look } from '../../../src/types/config';
import { changed, context, converse } from './conversation';
import { DIALOGUES, said } from './dialogues';

const game = (id: string) => GAME_CATALOG.find((g) => g.id === id)!;

describe('composeAnswer, dialogue by dialogue', () => {
  test.each(DIALOGUES)('$what', ({ messages, ctx, want }) => {
    const last = converse(messages, ctx).at(-1)!;
    expect(said(last)).toMatchObject(want);
  });
});

describe('best settings for a game', () => {
  test('a tactical game of warm sand, as a new place', () => {
    const [reply] = converse(['best settings for Counter-Strike 2']);
    const cs2 = game('cs2');
    expect(reply!.text).toBe(`Here's what I'd use for Counter-Strike 2. ${whyThisLook(cs2)}`);
    expect(whyThisLook(cs2)).toBe('Counter-Strike 2 is mostly warm, golden light and sand and yellow light. '
      + 'I cooled it a touch, so whites look white. I cooled it slightly and calmed the bright ground.');
    expect(changed(reply!.look)).toEqual({
      saturation: 190, vibrance: 85, contrast: 107, highlights: -14, shadows: 6, temperature: -13,
    });
    expect(reply!.note).toBe(NO_RULES_NOTE);
    expect(reply!.game?.id).toBe('cs2');
    expect(reply!.scene).toBe('desert');
    expect(reply!.from).toEqual(LOOK_DEFAULTS);
  });

  test('a game with its own rule gets the rule as its note, and the reason for the dark left alone', () => {
    const [reply] = converse(['best settings for grimholt']);
    expect(reply!.note).toBe(game('grimholt').rule);
    expect(reply!.text).toBe("Here's what I'd use for Grimholt. Grimholt is mostly muted browns and grays and dark areas. "
      + "I gave the colors a bigger push, because there's little there to start with. I left the shadows as dark as the "
      + 'game makes them, because its makers call lifting them unfair.');
  });

  test('a map is a new place, and the note says the whole game changes', () => {
    const replies = converse(['best settings for cs2', 'best settings on dust 2']);
    expect(replies[1]!.text).toBe("Here's what I'd use for Counter-Strike 2 on Dust II. Dust II is mostly sand and yellow light "
      + 'and bright, sunny light. I cooled it slightly and calmed the bright ground. I took some glare off.');
    expect(replies[1]!.note).toBe("This is set for all of Counter-Strike 2, not only Dust II, because I can't tell which map you're on.");
    expect(replies[1]!.scene).toBe('desert');
  });

  test('naming the same game again goes on from its look instead of starting over', () => {
    const replies = converse(['best settings for cs2', 'best settings for cs2']);
    expect(replies[1]!.from).toEqual(replies[0]!.look);
    expect(replies[1]!.text).toBe('Made it richer for Counter-Strike 2.');
    expect(replies[1]!.note).toBeUndefined();
  });

  test('a kind without traits gives the kind reason', () => {
    expect(whyThisLook({ ...game('cs2'), traits: [] })).toBe(
      'Spotting players comes first in games like this, so I went for clear edges, less glare and stronger colors.');
  });

  test('a game that is running is where a change goes without naming it', () => {
    const [reply] = converse(['warmer'], context([], LOOK_DEFAULTS, game('valorant')));
    expect(reply!.text).toBe('Made it warmer for VALORANT.');
  });

  test('everywhere names no game even when one is running', () => {
    const [reply] = converse(['warmer for all games'], context([], LOOK_DEFAULTS, game('valorant')));
    expect(reply!.text).toBe('Made it warmer.');
    expect(reply!.game).toBeNull();
  });
});

describe('followUpChips', () => {
  const move = (a: string, d: 1 | -1) => ({ t: 'move', a, d, n: 2 }) as LookOp;
  test.each([
    [[move('night', 1)], ['A bit brighter', 'Too bright', 'More contrast', 'Undo']],
    [[move('light', -1)], ['A bit darker', 'Too dark', 'Undo']],
    [[move('warmth', 1)], ['More', 'Less', 'Too yellow', 'Undo']],
    [[move('warmth', -1)], ['More', 'Less', 'Too blue', 'Undo']],
    [[move('color', 1)], ['More', 'Too much', 'Brighter', 'Darker']],
    [[move('color', -1)], ['Even less', 'A bit more color', 'Undo']],
    [[{ t: 'style', s: 'best', n: 2 }, move('glare', -1), move('light', 1)], ['More', 'Less', 'Brighter', 'Darker', 'Undo']],
    [[], ['More', 'Less', 'Brighter', 'Darker', 'Undo']],
  ] as [LookOp[], string[]][])('%#', (ops, want) => expect(followUpChips(ops)).toEqual(want));
});

describe('each chip, pressed right after the change that offers it, does what it says', () => {
  type Moved = (before: Look, after: Look) => boolean;
  const up = (field: keyof Look): Moved => (a, b) => b[field]! > a[field]!;
  const down = (field: keyof Look): Moved => (a, b) => b[field]! < a[field]!;
  const UNDO = 'undo';
  // The change, and for each chip it offers, in order, how the look must move (or an undo).
  const rows: [string, [string, Moved | typeof UNDO][]][] = [
    ['too dark', [['A bit brighter', up('gamma')], ['Too bright', down('gamma')], ['More contrast', up('contrast')], ['Undo', UNDO]]],
    ['make it darker', [['A bit darker', down('gamma')], ['Too dark', up('gamma')], ['Undo', UNDO]]],
    ['warmer', [['More', up('temperature')], ['Less', down('temperature')], ['Too yellow', down('temperature')], ['Undo', UNDO]]],
    ['cooler', [['More', down('temperature')], ['Less', up('temperature')], ['Too blue', down('blue')], ['Undo', UNDO]]],
    ['more color', [['More', up('saturation')], ['Too much', down('saturation')], ['Brighter', up('gamma')], ['Darker', down('gamma')]]],
    ['less color', [['Even less', down('saturation')], ['A bit more color', up('saturation')], ['Undo', UNDO]]],
    ...['more contrast', 'best settings for cs2'].map((change): [string, [string, Moved | typeof UNDO][]] => [change, [
      ['More', change === 'more contrast' ? up('contrast') : up('saturation')],
      ['Less', change === 'more contrast' ? down('contrast') : down('saturation')],
      ['Brighter', up('gamma')], ['Darker', down('gamma')], ['Undo', UNDO],
    ]]),
  ];
  test.each(rows)('after %j', (change, chips) => {
    const [first] = converse([change]);
    expect(first!.chips).toEqual(chips.map(([chip]) => chip));
    for (const [chip, moved] of chips) {
      const reply = converse([change, chip]).at(-1)!;
      if (moved === UNDO) expect(reply.action, chip).toBe('undo');
      else expect(reply.look && moved(first!.look!, reply.look), `${chip}: ${reply.text}`).toBe(true);
    }
  });
});

test('an empty message never reads the context', () => {
  const ctx = { local: [], playing: null, current: () => { throw new Error('read'); } };
  expect(composeAnswer('', null, ctx)).toEqual({ text: ASK_HELP_TEXT });
});
