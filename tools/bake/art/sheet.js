import fs from 'node:fs';
import path from 'node:path';

import {listFiles} from '../common/files.js';
import {allOf, at} from '../common/jobs.js';
import {embossedMotif, motifPrefix, motifSymbol} from './motifs.js';
import {define, Scope} from './scope.js';
import {streakedTwin} from './streaks.js';
import {Expander} from './templates.js';
import {attributesOf, childElements, idsIn, namespaces, parse, referencesIn, tag} from './xml.js';

const sharedFolder = 'shared/';
const maxPixels = 4096;  // the largest texture that every phone takes

const svgFiles = (folder) => listFiles(folder).filter((file) => file.endsWith('.svg'));
const read = (file) => parse(fs.readFileSync(file, 'utf8'));
const shown = (file) => path.relative('.', file);

export const sheetNames = (folder) => svgFiles(folder)
    .filter((file) => !file.startsWith(sharedFolder)).map((file) => file.replace(/\.svg$/, ''));

export async function readShared(folder) {
  const scope = new Scope();
  for (const name of svgFiles(path.join(folder, sharedFolder))) {
    const file = path.join(folder, sharedFolder, name);
    await at(shown(file), () => scope.add(read(file)));
  }
  return scope;
}

// The sprites of a sheet, each as {name, place, svg, width, height, border}. `svg` is a document
// with the sprite and just the definitions it reaches, so it changes only when the picture may.
export async function readSheet(folder, name, shared) {
  const file = path.join(folder, `${name}.svg`);
  const sheet = await at(shown(file), () => new Sheet(read(file), shared));
  return allOf(Array.from(sheet.sprites.keys(), (id) => {
    const place = `${shown(file)}: sprite "${id}"`;
    return at(place, () => ({name: id, place, ...sheet.sprite(id)}));
  }));
}

class Sheet {
  sprites = new Map();

  constructor(root, shared) {
    this.scope = new Scope(shared);
    this.scope.add(root);
    const {'data-motifs': motifs = '', 'data-motif-size': size = 256} = attributesOf(root);
    const drawn = childElements(root).filter((element) => element.tagName === 'svg');
    const embossed = words(motifs).map((motif) => parse(embossedMotif(motif, size)));
    const streaked = drawn.map((element) => this.#streakedTwin(element)).filter(Boolean);
    for (const element of [...embossed, ...drawn, ...streaked]) define(this.sprites, element);
    this.inherited = Object.fromEntries(Object.entries(attributesOf(root))
        .filter(([key]) => /^(font|fill|stroke|text|color|paint)/.test(key)));
  }

  sprite(id) {
    const expander = new Expander(this.scope);
    const {attributes, content} = expander.expand(this.sprites.get(id));
    const {width, height, scale, border} = measure(attributes);
    const pixels = (units) => Math.max(1, Math.round(units * scale));
    if (pixels(Math.max(width, height)) > maxPixels) {
      throw new Error(`larger than ${maxPixels} pixels; lower its data-scale`);
    }
    const picture = this.scope.styles() + tag('svg', placed(attributes), content);
    const page = {...namespaces, ...this.inherited, width: pixels(width), height: pixels(height),
                  viewBox: `0 0 ${width} ${height}`, preserveAspectRatio: 'none'};
    const definitions = tag('defs', {}, this.#reachedFrom(picture, expander));
    return {svg: tag('svg', page, definitions + picture), width, height, border};
  }

  // A sprite, or the templates it is drawn from, may ask with data-streak for a twin "<id>-blur".
  #streakedTwin(element) {
    let attributes = attributesOf(element);
    for (let name = attributes['data-template'], depth = 0; name && depth < 16; ++depth) {
      const template = this.scope.template(name);
      if (!template) return null;  // the sprite itself will say so
      const {'data-template': base, ...defaults} = attributesOf(template);
      attributes = {...defaults, ...attributes};
      name = base;
    }
    const streak = Number(attributes['data-streak'] ?? 0);
    if (!(streak > 0)) return null;
    return parse(streakedTwin(attributes.id, Number(attributes.width), Number(attributes.height),
                              streak));
  }

  #reachedFrom(picture, expander) {
    const known = idsIn(picture);
    const wanted = referencesIn(picture);
    let definitions = '';
    for (const id of wanted) {  // grows as definitions name others
      if (known.has(id)) continue;
      const markup = this.#definition(id, expander);
      idsIn(markup).forEach((inner) => known.add(inner));
      referencesIn(markup).forEach((next) => wanted.add(next));
      definitions += markup;
    }
    return definitions;
  }

  #definition(id, expander) {
    const element = this.scope.definition(id);
    if (element) return expander.markup(element);
    if (this.sprites.has(id)) {
      const {attributes, content} = expander.expand(this.sprites.get(id));
      const viewBox = `0 0 ${attributes.width} ${attributes.height}`;
      return tag('symbol', {viewBox, ...placed(attributes), id}, content);
    }
    if (id.startsWith(motifPrefix)) return motifSymbol(id.slice(motifPrefix.length));
    throw new Error(`nothing is named "#${id}"`);
  }
}

const words = (text) => text.split(/[\s,]+/).filter(Boolean);

// Where a sprite lies on its sheet is only for the eyes of whoever edits it.
const placed = ({id, x, y, ...attributes}) => attributes;

function measure(attributes) {
  const positive = (key, fallback) => {
    const value = Number(attributes[key] ?? fallback);
    if (!(value > 0)) throw new Error(`${key} must be a number above 0`);
    return value;
  };
  const [width, height] = [positive('width'), positive('height')];
  const border = words(attributes['data-border'] ?? '0 0 0 0').map(Number);
  const [left, top, right, bottom] = border;
  if (border.length !== 4 || !(left + right <= width && top + bottom <= height)) {
    throw new Error('data-border must be "left top right bottom" and fit within the sprite');
  }
  return {width, height, scale: positive('data-scale', 1), border};
}
