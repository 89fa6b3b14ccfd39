// A thread that turns the rendered sprites of one sheet into pages.
import fs from 'node:fs';
import {parentPort, workerData} from 'node:worker_threads';
import {PNG} from 'pngjs';

import {Cache} from '../common/cache.js';
import {pack} from './packing.js';

const padding = 2;              // pixels on each side, so filtering never reads a neighbour
const ownPageArea = 512 * 512;  // pixels from which an opaque picture stands alone
const solidAlpha = 250;         // shapes that meet leave seams a hair short of 255

// Pages are read while a scene loads: a backdrop is stored plain, the rest with the cheapest filter.
const backdropFormat = {colorType: 2, filterType: 0, deflateLevel: 0};
const atlasFormat = {filterType: 1, deflateLevel: 3, deflateStrategy: 0};

function isOpaque({data}) {
  for (let i = 3; i < data.length; i += 4) if (data[i] < solidAlpha) return false;
  return true;
}

// Gives clear pixels the colour of their most solid neighbour, or scaled edges would turn dark.
function bleed({data, width, height}) {
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const pixel = (y * width + x) * 4;
      if (data[pixel + 3] > 0) continue;
      let best = pixel;
      for (let v = Math.max(y - 1, 0); v <= Math.min(y + 1, height - 1); ++v) {
        for (let u = Math.max(x - 1, 0); u <= Math.min(x + 1, width - 1); ++u) {
          const other = (v * width + u) * 4;
          if (data[other + 3] > data[best + 3]) best = other;
        }
      }
      if (best !== pixel) data.copyWithin(pixel, best, best + 3);
    }
  }
}

// Copies a picture into its box and repeats its outermost pixels through the padding.
function paste(page, {picture, x, y, h}) {
  const stride = picture.width * 4;
  for (let row = 0; row < h; ++row) {
    const from = Math.min(Math.max(row - padding, 0), picture.height - 1) * stride;
    const line = picture.data.subarray(from, from + stride);
    const to = ((y + row) * page.width + x + padding) * 4;
    page.data.set(line, to);
    page.data.fill(line.subarray(0, 4), to - padding * 4, to);
    page.data.fill(line.subarray(-4), to + stride, to + stride + padding * 4);
  }
}

const cache = new Cache(workerData.cacheFolder);
const layout = {pages: [], places: []};

async function addPage(picture, format) {
  const name = `${workerData.key}.${layout.pages.length}.png`;
  await cache.get(name, (file) => fs.writeFileSync(file, PNG.sync.write(picture, {...format})));
  layout.pages.push({name, width: picture.width, height: picture.height});
}

function place({index, picture, opaque}, x, y) {
  const page = layout.pages.length;
  layout.places[index] = {page, x, y, w: picture.width, h: picture.height, opaque};
}

const sprites = workerData.files.map((file, index) => {
  const picture = PNG.sync.read(fs.readFileSync(file));
  const [w, h] = [picture.width + 2 * padding, picture.height + 2 * padding];
  return {index, picture, w, h, opaque: isOpaque(picture)};
});
const standsAlone = ({opaque, w, h}) => opaque && w * h >= ownPageArea;

for (const {width, height, boxes} of pack(sprites.filter((sprite) => !standsAlone(sprite)))) {
  const page = {width, height, data: Buffer.alloc(width * height * 4)};
  for (const box of boxes) {
    bleed(box.picture);
    paste(page, box);
    place(box, box.x + padding, box.y + padding);
  }
  await addPage(page, atlasFormat);
}
for (const sprite of sprites.filter(standsAlone)) {
  place(sprite, 0, 0);
  await addPage(sprite.picture, backdropFormat);
}
parentPort.postMessage(layout);
