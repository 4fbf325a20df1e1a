// The offline assistant's reading layer: what it knows of games, how it reads a request, and how
// it tells which game and map a message is about. The Ask page loads it on demand.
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
