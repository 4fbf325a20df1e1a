// What each picture trait is, what the recommended look does about it, and which crosshair
// colours stand out there. Answers quote these sentence parts exactly.
import type { Trait } from '../types';

export interface TraitText {
  /** Describes the picture. */
  is: string;
  /** Says what the recommended look does about it. */
  so: string;
  /** Names the crosshair colours that stand out there. */
  aim: string;
}

export const TRAITS: Readonly<Record<Trait, TraitText>> = {
  green: {
    is: 'grass and trees',
    so: "I kept greens in check and opened the shadows a little, so people don't melt into the foliage",
    aim: 'magenta or red',
  },
  sandy: {
    is: 'sand and yellow light',
    so: 'I cooled it slightly and calmed the bright ground',
    aim: 'cyan or blue',
  },
  snow: {
    is: 'snow and white light',
    so: 'I turned the bright parts down and added contrast, so shapes stand out from the snow',
    aim: 'magenta or black-outlined red',
  },
  dark: {
    is: 'dark areas',
    so: 'I opened up the shadows',
    aim: 'bright green or cyan',
  },
  drab: {
    is: 'muted browns and grays',
    so: "I gave the colors a bigger push, because there's little there to start with",
    aim: 'cyan or bright green',
  },
  neon: {
    is: 'neon lights and strong colors',
    so: "I went easy on color, so the lights don't turn into blobs",
    aim: 'white with a black outline',
  },
  colorful: {
    is: 'strong colors',
    so: 'I only pushed color a little',
    aim: 'white or cyan with a black outline',
  },
  foggy: {
    is: 'haze and fog',
    so: 'I added contrast and deeper blacks to cut through the haze',
    aim: 'red or magenta',
  },
  bright: {
    is: 'bright, sunny light',
    so: 'I took some glare off',
    aim: 'magenta or dark-outlined red',
  },
  warm: {
    is: 'warm, golden light',
    so: 'I cooled it a touch, so whites look white',
    aim: 'cyan',
  },
  cool: {
    is: 'cold blue light',
    so: 'I warmed it a touch',
    aim: 'red, orange or yellow',
  },
  city: {
    is: 'gray streets and buildings',
    so: 'I added contrast, so people stand out from concrete',
    aim: 'bright green or cyan',
  },
  water: {
    is: 'blue water and sky',
    so: 'I took some glare off the water',
    aim: 'yellow or magenta',
  },
  space: {
    is: 'black space and bright lights',
    so: 'I kept the blacks deep',
    aim: 'bright green or cyan',
  },
  pixel: {
    is: 'simple, flat art',
    so: 'I lifted the colors evenly, which suits flat art',
    aim: 'white with a black outline',
  },
  mono: {
    is: 'almost no color',
    so: 'I left color alone and worked on contrast',
    aim: 'red',
  },
};
