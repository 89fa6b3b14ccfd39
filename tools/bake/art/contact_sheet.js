import fs from 'node:fs';

import {renderAll} from './bake.js';
import {Renderer} from './renderer.js';
import {readShared, readSheet} from './sheet.js';
import {escape, namespaces, tag} from './xml.js';

const sheetWidth = 1800;
const largest = {width: 860, height: 760};
const gap = 16;
const label = {height: 24, letterWidth: 9};

// Rows of cells, tallest first, each picture at its size on the canvas unless that is too large.
function arrange(sprites) {
  const cells = sprites.map((sprite, index) => {
    const scale = Math.min(1, largest.width / sprite.width, largest.height / sprite.height);
    return {index, name: sprite.name, width: sprite.width * scale, height: sprite.height * scale};
  }).sort((a, b) => b.height - a.height);
  let [x, y, bottom] = [gap, gap, gap];
  for (const cell of cells) {
    const width = Math.max(cell.width, cell.name.length * label.letterWidth);
    if (x + width > sheetWidth) [x, y] = [gap, bottom];
    Object.assign(cell, {x, y});
    x += width + gap;
    bottom = Math.max(bottom, y + cell.height + label.height + gap);
  }
  return {cells, height: Math.ceil(bottom)};
}

// Saves one picture of the sprites of `sheet` whose names match `pattern`, each over its name.
export async function saveContactSheet(source, sheet, pattern, file, cache) {
  const renderer = new Renderer(cache);
  const all = await readSheet(source, sheet, await readShared(source));
  const sprites = all.filter(({name}) => pattern.test(name));
  const pictures = await renderAll(sprites, renderer);
  const {cells, height} = arrange(sprites);
  const drawn = cells.map(({index, name, ...box}) => {
    const href = `data:image/png;base64,${fs.readFileSync(pictures[index], 'base64')}`;
    return tag('rect', {...box, fill: '#4a4560'}) + tag('image', {...box, href}) +
        tag('text', {x: box.x, y: box.y + box.height + 18}, escape(name));
  });
  const ground = tag('rect', {width: sheetWidth, height, fill: '#24202f'});
  const page = {...namespaces, 'width': sheetWidth, height, 'fill': '#fff', 'font-family': 'Nunito',
                'font-size': 16};
  fs.copyFileSync(await renderer.render(tag('svg', page, ground + drawn.join(''))), file);
  return `${sprites.length} sprites in ${file}`;
}
