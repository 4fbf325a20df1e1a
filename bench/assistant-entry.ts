// What the assistant benchmark loads: the assistant itself and the messages it is timed on.
export { composeAnswer, parseRequest, recognizeGame } from '../ui/src/assistant';
export { EXAMPLE_MESSAGES, generatedMessages } from '../ui/tests/unit/assistant/messages';
export { context, converse } from '../ui/tests/unit/assistant/conversation';
export { LOCAL_GAMES, generatedConversations } from '../ui/tests/unit/assistant/conversations';
export { DIALOGUES } from '../ui/tests/unit/assistant/dialogues';
