// The More page's questions and answers, in order.

export interface FaqEntry {
  question: string;
  answer: string;
}

export const FAQ_ENTRIES: readonly FaqEntry[] = [
  {
    question: "Why don't I see the colors in my game?",
    answer: "The game runs in exclusive fullscreen, where Windows' color filter can't reach. Switch it to borderless (windowed fullscreen). NVIDIA vibrance and the tone curve usually still work in exclusive fullscreen.",
  },
  {
    question: 'Does it work on AMD or Intel?',
    answer: 'Yes. Saturation, temperature, balance, contrast, the tone curve and Dira Zured use Windows itself and work on any GPU. Only the driver part of Vibrance (up to 100) needs NVIDIA.',
  },
  {
    question: "Some sliders don't go as far on my PC.",
    answer: "Brightness, gamma, shadows, highlights, blacks, whites and the tints go through your display's gamma ramp. Windows limits how far that can bend, so very strong settings are softened. The Monitor page shows how much got through.",
  },
  {
    question: 'Is it safe with anti-cheat?',
    answer: "Brivel never opens, reads or changes a game's memory or files. It sets Windows' display color filter and gamma ramp and NVIDIA's vibrance, like Windows' own color filters and NVIDIA Control Panel. Each game still sets its own rules.",
  },
  {
    question: 'Will Dira Zured get me banned?',
    answer: "It can, in some games. Brightening dark scenes is often treated as an unfair advantage. Grimholt doesn't allow it, for example. Dira Zured is off until you turn it on, so check your game's rules first.",
  },
  {
    question: 'What happens when I close the window?',
    answer: 'By default Brivel keeps running in the tray so your colors stay on. Quit from the tray icon to put Windows colors, your gamma and your vibrance back. You can make the close button quit in Customize.',
  },
];
