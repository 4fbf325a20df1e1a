// The example prompts the Ask page offers, in their order.
export const TRY_ASKING: readonly string[] = [
  "It's too dark",
  'Best settings for Elden Ring',
  'Best settings for Icebox',
  "I can't see enemies",
  'The colors look washed out',
  'Warm and cinematic',
  'What stands out against green?',
  'Tell me about Tarkov',
];
