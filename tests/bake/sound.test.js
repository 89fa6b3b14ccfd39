// Measures the baked clips.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

import {projectRoot} from '../../tools/bake/common/files.js';
import {readClips} from '../../tools/bake/sound/bake.js';
import {levelWindow} from '../../tools/bake/sound/render.js';
import {decibels, fromWav, loudnessOf, peakOf, samplesIn} from '../../tools/bake/sound/samples.js';

const read = (file) => fs.readFileSync(path.join(projectRoot, file));
const index = JSON.parse(read('build/assets/sound/index.json'));

test('the kit\'s clip list names only baked clips', () => {
  const named = String(read('src/core/kit/clips.h')).match(/kit\/[a-z-]+/g);
  assert.deepEqual(named.filter((name) => !index[name]), []);
});

function checkSeam(sound) {
  const edge = samplesIn(0.02);
  const across = Float32Array.of(...sound.subarray(-edge), ...sound.subarray(0, edge));
  const steps = across.subarray(2).map((sample, i) => Math.abs(sample - across[i]));
  const atSeam = steps[edge - 2];
  assert.ok(steps.filter((step) => step >= atSeam).length > 2, 'clicks where it repeats');
  assert.ok(decibels(peakOf(sound.subarray(-samplesIn(0.1)))) > -55, 'is silent before it repeats');
}

function checkWholeBars(abc, seconds) {
  const [, count, unit] = abc.match(/^M:(\d+)\/(\d+)/m);
  const bars = seconds / 60 * abc.match(/^Q:1\/4=(\d+)/m)[1] / (4 * count / unit);
  assert.ok(Math.abs(bars - 8 * Math.round(bars / 8)) < 0.002, `lasts ${bars} bars`);
}

for (const {names: [name], level, loop, abc} of await readClips(path.join(projectRoot, 'assets/sound'))) {
  test(name, () => {
    const {file, seconds} = index[name];
    const sound = fromWav(read(`build/assets/sound/${file}`));
    const loudness = decibels(loudnessOf(sound, levelWindow(seconds)));
    assert.ok(decibels(peakOf(sound)) < -4, 'leaves no room for other clips');
    assert.ok(Math.abs(loudness - level) < 3, `is at ${loudness} dB, not ${level}`);
    if (loop) checkSeam(sound);
    else assert.ok(peakOf(sound.subarray(-8)) < 0.002, 'ends with a click');

    if (name.startsWith('music/')) {
      assert.ok(loop && seconds >= 30 && seconds <= 45, `lasts ${seconds} s`);
      checkWholeBars(abc, seconds);
    } else if (name.startsWith('show/')) {
      assert.ok(seconds > 16.5 && seconds <= 17, `lasts ${seconds} s`);
      assert.ok(decibels(loudnessOf(sound.subarray(0, samplesIn(4)), 3)) < loudness - 4, 'does not build');
    }
  });
}
