import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import {PNG} from 'pngjs';

import {bakeArt} from '../../tools/bake/art/bake.js';
import {pack} from '../../tools/bake/art/packing.js';
import {Cache} from '../../tools/bake/common/cache.js';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zevor-art-'));
process.on('exit', () => fs.rmSync(scratch, {recursive: true}));

// Bakes just these sheets, always into the same folder and through the same cache.
async function bake(sheets) {
  const source = fs.mkdtempSync(path.join(scratch, 'source-'));
  for (const [name, content] of Object.entries(sheets)) {
    fs.writeFileSync(path.join(source, `${name}.svg`), `<svg>${content}</svg>`);
  }
  const cache = new Cache(path.join(scratch, 'cache'));
  await bakeArt(source, scratch, cache);
  const read = (file) => fs.readFileSync(path.join(scratch, 'art', file));
  const {pages, sprites} = JSON.parse(read('index.json'));
  const pixel = (name, dx, dy) => {
    const {page, x, y} = sprites[name];
    const {data, width} = PNG.sync.read(read(pages[page].file));
    return data.readUInt32BE(((y + dy) * width + x + dx) * 4);
  };
  return {sprites, pixel, made: cache.made};
}

const tile = `<template id="tile" width="10" height="10">
  <linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>
  <rect width="10" height="10" fill="url(#paint)"/></template>`;
const tileOf = (id, color) => `<svg id="${id}" data-template="tile" data-color="${color}"/>`;

test('each use of a template has its own values, and edges keep their colour', async () => {
  const {sprites, pixel} = await bake({a: `${tile}${tileOf('solid', 'lime')}
    <svg id="pair" width="30" height="10">
      <svg data-template="tile" data-color="red"/><svg data-template="tile" data-color="blue" x="10"/>
    </svg>`});
  assert.equal(pixel('a/pair', 5, 5), 0xff0000ff);
  assert.equal(pixel('a/pair', 15, 5), 0x0000ffff);
  assert.equal(pixel('a/pair', 20, 5), 0x0000ff00);
  assert.equal(pixel('a/solid', -1, -1), 0x00ff00ff);
  assert.deepEqual([sprites['a/solid'].opaque, sprites['a/pair'].opaque], [true, false]);
});

test('only what changed is made again, and what is gone is removed', async () => {
  const kept = tile + tileOf('one', 'teal');
  const sheets = {a: kept + tileOf('two', 'pink'), b: kept};
  await bake(sheets);
  assert.equal((await bake(sheets)).made, 0);
  const {made, pixel} = await bake({a: kept + tileOf('two', 'white')});
  assert.equal(made, 2);  // the sprite and its sheet's atlas
  assert.equal(pixel('a/two', 0, 0), 0xffffffff);
  assert.deepEqual(fs.readdirSync(path.join(scratch, 'art')).sort(), ['a.0.png', 'index.json']);
});

test('a mistake names its file and sprite', async () => {
  const sprite = (content) => `<svg id="x" width="9" height="9">${content}</svg>`;
  for (const [sheet, message] of [
    [sprite('<use href="#noto-frogg"/>'), /bad\.svg: sprite "x": unknown motif "frogg"/],
    [sprite('<rect fill="url(#nope)"/>'), /bad\.svg: sprite "x": nothing is named "#nope"/],
    [`${tile}<svg id="x" data-template="tile"/>`, /bad\.svg: sprite "x": .* needs data-color/],
    [sprite('') + sprite(''), /bad\.svg: line 1: "x" is defined twice/],
    [sprite('<g>'), /bad\.svg: line 1/],
  ]) await assert.rejects(bake({bad: sheet}), message);
});

test('packing is tight, loses nothing and overlaps nothing', () => {
  const boxes = Array.from({length: 200}, (_, i) => ({w: 20 + i * 73 % 400, h: 20 + i * 131 % 300}));
  const pages = pack(boxes);
  assert.equal(pages.flatMap((page) => page.boxes).length, boxes.length);
  const apart = (a, b) => a.x + a.w <= b.x || a.y + a.h <= b.y;
  for (const page of pages) {
    assert.ok(page.width <= 2048 && page.height <= 2048);
    assert.ok(page.boxes.every((a) => page.boxes.every((b) => a === b || apart(a, b) || apart(b, a))));
  }
  const sum = (items, area) => items.reduce((total, item) => total + area(item), 0);
  assert.ok(sum(boxes, ({w, h}) => w * h) > 0.85 * sum(pages, ({width, height}) => width * height));
});
