// The vocabulary that typo correction corrects towards; their order decides ties.

/** The 101 correction words, in order. */
export const CORRECTION_WORDS: readonly string[] = [
  'dark', 'darker', 'darkness', 'bright', 'brighter', 'brightness', 'brighten', 'lighter', 'color',
  'colors', 'colorful', 'colour', 'colours', 'saturation', 'saturated', 'saturate', 'vibrance',
  'vibrant', 'vivid', 'contrast', 'gamma', 'shadows', 'shadow', 'highlights', 'temperature',
  'warmer', 'cooler', 'natural', 'realistic', 'cinematic', 'visibility', 'enemies', 'enemy',
  'players', 'settings', 'setting', 'stronger', 'increase', 'decrease', 'reduce', 'lower', 'raise',
  'boost', 'washed', 'foggy', 'muddy', 'blurry', 'sharper', 'glare', 'yellow', 'orange', 'green',
  'purple', 'pink', 'better', 'best', 'little', 'slightly', 'really', 'extremely', 'super',
  'change', 'changed', 'nothing', 'different', 'difference', 'undo', 'revert', 'reset', 'default',
  'normal', 'everything', 'everywhere', 'picture', 'screen', 'recommend', 'monochrome',
  'grayscale', 'vintage', 'neon', 'horror', 'anime', 'blinding', 'apply', 'noticeable', 'exactly',
  'too', 'much', 'make', 'what', 'whats', 'this', 'that', 'with', 'looks', 'look', 'more', 'less',
  'enough', 'doesnt', 'didnt',
];
