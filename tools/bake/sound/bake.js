import fs from 'node:fs';
import path from 'node:path';

import {digest, listFiles, publish} from '../common/files.js';
import {allOf, at} from '../common/jobs.js';
import {renderClip} from './render.js';
import {wavSeconds} from './samples.js';
import {readScore} from './score.js';

const renderCode = digest(['render.js', 'samples.js', 'midi.js']
                              .map((name) => fs.readFileSync(new URL(name, import.meta.url), 'utf8')));

// Every clip of the scores below `source`, each with the `place` to name in an error.
export async function readClips(source) {
  const scores = listFiles(source).filter((name) => name.endsWith('.abc'));
  const clips = await allOf(scores.map((name) => {
    const file = path.relative('.', path.join(source, name));
    return at(file, () => readScore(fs.readFileSync(file, 'utf8'))
                              .map((clip) => ({...clip, place: `${file}: ${clip.names[0]}`})));
  }));
  return clips.flat();
}

// Bakes the scores below `source` into output/sound.
export async function bakeSound(source, output, cache) {
  const clips = await readClips(source);
  const baked = await allOf(clips.map(({place, names, ...clip}) => at(place, () => {
    const write = async (file) => fs.writeFileSync(file, await renderClip(clip));
    return cache.get(`${digest(renderCode, clip)}.wav`, write);
  })));

  const index = {};
  const files = new Map();
  clips.forEach(({place, names}, i) => {
    const file = `${names[0]}.wav`;
    files.set(file, baked[i]);
    for (const name of names) {
      if (name in index) throw new Error(`${place}: there is already a clip "${name}"`);
      index[name] = {file, seconds: Number(wavSeconds(fs.statSync(baked[i]).size).toFixed(3))};
    }
  });
  await publish(path.join(output, 'sound'), files, index);
  return `${Object.keys(index).length} clips`;
}
