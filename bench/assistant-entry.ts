// What the assistant benchmark loads: the assistant itself and the messages it is timed on.
export { parseRequest, recognizeGame } from '../ui/src/assistant';
export { EXAMPLE_MESSAGES, generatedMessages } from '../ui/tests/unit/assistant/messages';
