// The offline assistant: what it knows of games, how it reads a request and tells which game and
// map a message is about, how a request changes a look, and how it answers. The Ask page loads it
// on demand.
export * from './types';
export { TRAITS, type TraitText } from './data/traits';
export { GAME_CATALOG, GAME_MAPS, sceneForTraits } from './catalog';
export { compactId, normalizeName } from './names';
export { correctWord, editDistance, isOrdinaryWord } from './correction';
export { normalizeMessage } from './normalizeMessage';
export { amountOf } from './amount';
export { parseExplicitSettings } from './explicitSettings';
export { parseClause } from './parseClause';
export { parseRequest } from './parseRequest';
export { mentions } from './mentions';
export { nameVariants } from './nameVariants';
export { findCatalogGame, findLocalGame } from './findGame';
export { findMap, gameFromMap, withMap } from './maps';
export { guessKind, guessSequel, guessedGame } from './guess';
export { extractTitle } from './extractTitle';
export { recognizeGame } from './recognizeGame';
export { stripGameNames } from './stripGameNames';
export type { AskAction, AskContext, AskMemory, AskReply } from './answerTypes';
export { applyOps, blendLooks } from './applyOps';
export { changeBullets, currentLookLines, describeOps, joinAnd } from './describeLook';
export { describeGame, knowledgeAnswer } from './knowledge';
export { colorKnowledgeAnswer } from './colorKnowledge';
export { followUpChips, whyThisLook } from './followUps';
export { composeAnswer } from './composeAnswer';
