import {tag} from './xml.js';

// What a reel symbol looks like while it rushes past: softened along the reel, with fainter copies
// before and behind. The game draws it in one piece in place of the sharp picture. It is `streak`
// units taller than the symbol; baked at half scale, as a blur has no fine detail. The copies are
// only moved, never stretched, because lettering drawn stretched comes out misplaced.
export function streakedTwin(id, width, height, streak) {
  const middle = streak / 2;
  const copy = (offset) => tag('use', {href: `#${id}`, y: middle + offset, width, height});
  const soften = (name, spread) => tag('filter', {
    id: name, x: '-5%', y: '-25%', width: '110%', height: '150%',
  }, tag('feGaussianBlur', {stdDeviation: `0 ${spread}`}));
  const echo = streak * 0.3;  // how far the faint copies trail
  const content = soften('streak-soft', streak / 7) + soften('streak', streak / 16) +
      tag('g', {opacity: 0.5, filter: 'url(#streak-soft)'}, copy(-echo) + copy(echo)) +
      tag('g', {filter: 'url(#streak)'}, copy(0));
  return tag('svg', {id: `${id}-blur`, width, height: height + streak, 'data-scale': 0.5}, content);
}
