import { render } from '@testing-library/react';
import { describe, expect, test } from 'vitest';
import { CrosshairGraphic, type CrosshairLook } from '../../../src/controls/CrosshairGraphic';

const base: CrosshairLook = {
  style: 'cross', color: '#c9b6ff', size: 8, thickness: 2, gap: 4, dot: false,
  outline: true, outlineColor: '#000000', opacity: 100,
};

function draw(change: Partial<CrosshairLook> = {}, box?: number) {
  const { container } = render(<CrosshairGraphic c={{ ...base, ...change }} box={box} />);
  return container.querySelector('svg')!;
}

const num = (el: Element, name: string) => Number(el.getAttribute(name));
const rects = (svg: SVGElement) =>
  [...svg.querySelectorAll('rect')].map((r) => [num(r, 'x'), num(r, 'y'), num(r, 'width'), num(r, 'height')]);

describe('bars', () => {
  test('a cross of size 8, thickness 2, gap 4 in a 240 box', () => {
    expect(rects(draw())).toEqual([
      [119, 108, 2, 8], // up
      [119, 124, 2, 8], // down
      [108, 119, 8, 2], // left
      [124, 119, 8, 2], // right
    ]);
  });

  test('a T never draws the upper bar', () => {
    expect(rects(draw({ style: 't' }))).toEqual([[119, 124, 2, 8], [108, 119, 8, 2], [124, 119, 8, 2]]);
  });

  test('size and thickness 0 draw as 1, a negative gap as 0', () => {
    expect(rects(draw({ size: 0, thickness: 0, gap: -3 }))[0]).toEqual([119.5, 119, 1, 1]);
  });

  test('with the outline, bars get a 2px border painted under the fill; without it, none', () => {
    const outlined = draw().querySelector('rect')!;
    expect([outlined.getAttribute('stroke'), outlined.getAttribute('stroke-width'), outlined.getAttribute('paint-order')])
      .toEqual(['#000000', '2', 'stroke']);
    const plain = draw({ outline: false, dot: true });
    for (const el of plain.querySelectorAll('rect, circle')) expect(el.hasAttribute('stroke')).toBe(false);
  });
});

describe('line shapes', () => {
  test('a circle with gap 6 and size 10 has radius 11, drawn over its border', () => {
    const rings = [...draw({ style: 'circle', gap: 6, size: 10 }).querySelectorAll('circle')];
    expect(rings.map((r) => [num(r, 'r'), r.getAttribute('stroke'), num(r, 'stroke-width')])).toEqual([
      [11, '#000000', 4],
      [11, '#c9b6ff', 2],
    ]);
  });

  test('a box with gap 4 and size 8 runs from 112 to 128', () => {
    const [, box] = rects(draw({ style: 'box' }));
    expect(box).toEqual([112, 112, 16, 16]);
  });

  test('a chevron with gap 2 and size 9 opens downwards below the centre', () => {
    const line = draw({ style: 'chevron', gap: 2, size: 9, outline: false }).querySelector('polyline')!;
    const points = line.getAttribute('points')!.split(' ').map((p) => p.split(',').map((v) => Number(Number(v).toFixed(6))));
    expect(points).toEqual([[111, 128.3], [120, 122], [129, 128.3]]);
  });

  test('without the outline a line shape has no underlay', () => {
    expect(draw({ style: 'circle', outline: false }).querySelectorAll('circle')).toHaveLength(1);
  });
});

describe('dot', () => {
  test.each([
    ['the dot style, size 6, thickness 2', { style: 'dot', size: 6, thickness: 2 }, 2.5],
    ['a cross with its dot, thickness 1', { dot: true, thickness: 1 }, 1],
    ['a cross with its dot, thickness 4', { dot: true, thickness: 4 }, 3],
    ['an unknown style with its dot', { style: 'star', dot: true, thickness: 2 }, 1.5],
  ])('%s: radius %d', (_, change, r) => {
    const dots = [...draw(change).querySelectorAll('circle')];
    expect(dots.map((d) => num(d, 'r'))).toEqual([r]);
  });

  test('the dot is drawn last, on top', () => {
    const svg = draw({ dot: true });
    expect(svg.querySelector('g')!.lastElementChild!.tagName).toBe('circle');
  });

  test('an unknown style without the dot draws an empty picture', () => {
    expect(draw({ style: 'star' }).querySelector('g')!.childElementCount).toBe(0);
  });
});

test('the box sets the picture size and the opacity fades everything together', () => {
  const svg = draw({ opacity: 10 }, 56);
  expect([svg.getAttribute('width'), svg.getAttribute('viewBox')]).toEqual(['56', '0 0 56 56']);
  expect(svg.querySelector('g')!.getAttribute('opacity')).toBe('0.1');
  expect(rects(svg)[0]).toEqual([27, 16, 2, 8]);
});

test('a shift moves the centre', () => {
  const { container } = render(<CrosshairGraphic c={{ ...base, style: 'circle' }} box={270} dx={10} dy={-5} />);
  const ring = container.querySelector('circle')!;
  expect([num(ring, 'cx'), num(ring, 'cy')]).toEqual([145, 130]);
});

test('only a plain colour is painted: anything else draws in the colour the core would store', () => {
  const svg = draw({ color: 'url(#steal) red', outlineColor: '"/><script>', dot: true });
  const paints = [...svg.querySelectorAll('rect, circle')].map((el) => [el.getAttribute('fill'), el.getAttribute('stroke')]);
  expect(new Set(paints.map(String))).toEqual(new Set(['#c9b6ff,#000000']));
  expect(svg.querySelector('script')).toBeNull();
  expect(draw({ color: ' #AbCdEf ', style: 'circle' }).querySelectorAll('circle')[1].getAttribute('stroke')).toBe('#AbCdEf');
});
