import fs from 'node:fs';
import path from 'node:path';

import {digest, publish} from '../common/files.js';
import {allOf, at, runInThread} from '../common/jobs.js';
import {fonts} from './fonts.js';
import {Renderer} from './renderer.js';
import {readShared, readSheet, sheetNames} from './sheet.js';

const atlasThread = new URL('atlas.js', import.meta.url);
const atlasCode = digest([atlasThread, new URL('packing.js', import.meta.url)]
                             .map((module) => fs.readFileSync(module, 'utf8')));

export const renderAll = (sprites, renderer) =>
    allOf(sprites.map(({place, svg}) => at(place, () => renderer.render(svg))));

async function layOut(files, cache) {
  const key = digest(atlasCode, files.map((file) => path.basename(file)));
  const layout = await cache.get(`${key}.json`, async (file) => {
    const made = await runInThread(atlasThread, {files, key, cacheFolder: cache.folder});
    fs.writeFileSync(file, JSON.stringify(made));
  });
  return JSON.parse(fs.readFileSync(layout, 'utf8'));
}

// Bakes the sheets below `source` into output/art, and copies the fonts to output/fonts.
export async function bakeArt(source, output, cache) {
  const shared = await readShared(source);
  const renderer = new Renderer(cache);
  const sheets = await allOf(sheetNames(source).map(async (name) => {
    const sprites = await readSheet(source, name, shared);
    return {name, sprites, ...await layOut(await renderAll(sprites, renderer), cache)};
  }));

  const index = {pages: [], sprites: {}};
  const files = new Map();
  for (const sheet of sheets) {
    sheet.sprites.forEach(({name, width, height, border}, i) => {
      const page = index.pages.length + sheet.places[i].page;
      index.sprites[`${sheet.name}/${name}`] = {...sheet.places[i], page, width, height, border};
    });
    sheet.pages.forEach(({name, width, height}, i) => {
      const file = `${sheet.name}.${i}.png`;
      files.set(file, cache.path(name));
      index.pages.push({file, width, height});
    });
  }
  await publish(path.join(output, 'fonts'), fonts);
  await publish(path.join(output, 'art'), files, index);
  return `${Object.keys(index.sprites).length} sprites on ${index.pages.length} pages`;
}
