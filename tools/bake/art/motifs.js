import {createRequire} from 'node:module';

import {prefixIds, tag} from './xml.js';

export const motifPrefix = 'noto-';

// Large, so only read when a sheet asks for a motif.
const iconSet = () => createRequire(import.meta.url)('@iconify-json/noto/icons.json');

function unknownMotif(name) {
  const words = name.split('-').filter((word) => word.length > 2);
  const shared = (other) => words.filter((word) => other.includes(word)).length;
  const similar = Object.keys(iconSet().icons).filter(shared)
      .sort((a, b) => shared(b) - shared(a) || a.length - b.length).slice(0, 5);
  const hint = similar.length > 0 ? ` (similar: ${similar.join(', ')})` : '';
  return new Error(`unknown motif "${name}"${hint}`);
}

// The <symbol> of a motif. Every icon numbers its gradients alike, so they get its name.
export function motifSymbol(name) {
  const set = iconSet();
  const icon = set.icons[set.aliases[name]?.parent ?? name];
  if (!icon) throw unknownMotif(name);
  const {left = 0, top = 0, width = set.width, height = set.height} = icon;
  const id = motifPrefix + name;
  return tag('symbol', {id, viewBox: `${left} ${top} ${width} ${height}`},
             prefixIds(icon.body, `${id}.`));
}

// A sprite of the motif alone, with room around it for the outline and the shadow of the emboss.
export function embossedMotif(name, size) {
  const motif = tag('use', {href: `#${motifPrefix}${name}`, x: 15, y: 11, width: 150, height: 150});
  return tag('svg', {id: name, width: size, height: size, viewBox: '0 0 180 180'},
             tag('g', {filter: 'url(#emboss)'}, motif));
}
