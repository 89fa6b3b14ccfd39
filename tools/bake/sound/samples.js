// Sound as a Float32Array of interleaved stereo samples, from -1 to 1.

export const rate = 44100;
const headerBytes = 44;

export const samplesIn = (seconds) => 2 * Math.round(seconds * rate);
export const wavSeconds = (bytes) => (bytes - headerBytes) / 4 / rate;
export const decibels = (amplitude) => 20 * Math.log10(amplitude);

export function peakOf(sound) {
  let peak = 0;
  for (let i = 0; i < sound.length; ++i) peak = Math.max(peak, Math.abs(sound[i]));
  return peak;
}

// The root mean square of the loudest stretch of `seconds`. A shorter sound counts as padded with
// silence, which is also how the ear takes it.
export function loudnessOf(sound, seconds) {
  const window = samplesIn(seconds);
  let [sum, most] = [0, 0];
  for (let i = 0; i < sound.length; ++i) {
    sum += sound[i] ** 2 - (i < window ? 0 : sound[i - window] ** 2);
    most = Math.max(most, sum);
  }
  return Math.sqrt(most / window);
}

export function mix(layers) {
  const sum = new Float32Array(Math.max(...layers.map((layer) => layer.length)));
  for (const layer of layers) for (let i = 0; i < layer.length; ++i) sum[i] += layer[i];
  return sum;
}

// What rings on past the end is laid over the start, where a repeat would have it.
export function foldIntoLoop(sound, seconds) {
  const loop = new Float32Array(samplesIn(seconds));
  for (let i = 0; i < sound.length; ++i) loop[i % loop.length] += sound[i];
  return loop;
}

// Cuts the silence off both ends, and fades out by `seconds` at the latest.
export function trim(sound, seconds = Infinity) {
  const floor = peakOf(sound) / 200;
  const audible = (sample) => Math.abs(sample) > floor;
  const start = sound.findIndex(audible) & ~1;
  const end = Math.min((sound.findLastIndex(audible) | 1) + 1, start + samplesIn(seconds));
  const cut = sound.slice(start, end);
  const fade = Math.min(cut.length >> 2, samplesIn(0.8));
  for (let i = 0; i < fade; ++i) cut[cut.length - 1 - i] *= i / fade;
  return cut;
}

export function toWav(sound, gain) {
  const header = Buffer.alloc(headerBytes);
  header.write('RIFF....WAVEfmt ....................data');
  const [pcm, channels, bits, bytes] = [1, 2, 16, sound.length * 2];
  header.writeUInt32LE(headerBytes - 8 + bytes, 4);
  [16, pcm | channels << 16, rate, rate * 4, 4 | bits << 16]
      .forEach((field, i) => header.writeUInt32LE(field, 16 + 4 * i));
  header.writeUInt32LE(bytes, 40);
  const data = new Int16Array(sound.length);
  for (let i = 0; i < sound.length; ++i) data[i] = Math.round(sound[i] * gain * 32767);
  return Buffer.concat([header, Buffer.from(data.buffer)]);
}

export function fromWav(file) {
  const data = new Int16Array(Uint8Array.from(file.subarray(headerBytes)).buffer);
  return new Float32Array(data).map((sample) => sample / 32767);
}
