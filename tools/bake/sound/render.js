import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {run} from '../common/jobs.js';
import {midiSeconds} from './midi.js';
import {foldIntoLoop, loudnessOf, mix, peakOf, rate, toWav, trim} from './samples.js';

const soundFont = process.env.ZEVOR_SOUND_FONT || '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';
const highestPeak = 0.6;  // leaves room for the clips that play at the same time

// The stretch over which a clip's level is measured, in seconds.
export const levelWindow = (seconds) => (seconds > 8 ? 3 : 0.15);

const readRaw = (file) => new Float32Array(Uint8Array.from(fs.readFileSync(file)).buffer);

async function playNotes({abc, reverb}, folder) {
  const [score, midi, raw] = ['score.abc', 'score.mid', 'notes.raw'].map((f) => path.join(folder, f));
  fs.writeFileSync(score, abc);
  const {stdout} = await run('abc2midi', [score, '-o', midi]);
  const complaints = stdout.split('\n').filter((line) => /warning|error/i.test(line));
  if (complaints.length > 0) throw new Error(complaints.join('; '));

  if (!fs.existsSync(soundFont)) throw new Error(`no sound font at ${soundFont}`);
  const settings = ['dynamic-sample-loading=1', 'chorus.active=0', 'reverb.room-size=0.6',
                    'reverb.damp=0.4', `reverb.level=${reverb}`];
  await run('fluidsynth', ['-niq', ...settings.flatMap((setting) => ['-o', `synth.${setting}`]),
                           '-r', rate, '-T', 'raw', '-O', 'float', '-F', raw, soundFont, midi]);
  // At full scale, like a recipe's oscillators, so that their `vol` sets the balance.
  const sound = readRaw(raw);
  const gain = 1 / (peakOf(sound) || 1);
  return {sound: sound.map((sample) => sample * gain), seconds: midiSeconds(fs.readFileSync(midi))};
}

async function playRecipe(effects, file) {
  await run('sox', ['-R', '-r', rate, '-n', '-c', 2, '-t', 'f32', file, ...effects]);
  return readRaw(file);
}

// A clip of a score as the bytes of a WAV file.
export async function renderClip(clip) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zevor-bake-'));
  try {
    const layers = [];
    for (const effects of clip.layers) layers.push(await playRecipe(effects, path.join(folder, 'raw')));
    const notes = clip.abc && await playNotes(clip, folder);
    const whole = mix(notes ? [notes.sound, ...layers] : layers);
    if (peakOf(whole) === 0) throw new Error('it is silent');
    const sound = clip.loop ? foldIntoLoop(whole, clip.seconds ?? notes.seconds) : trim(whole, clip.seconds);
    const loudness = loudnessOf(sound, levelWindow(sound.length / 2 / rate));
    return toWav(sound, Math.min(10 ** (clip.level / 20) / loudness, highestPeak / peakOf(sound)));
  } finally {
    fs.rmSync(folder, {recursive: true});
  }
}
