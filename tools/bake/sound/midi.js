// The tick at which a track ends, and the last tempo that it sets.
function readTrack(bytes) {
  let at = 0;
  const quantity = () => {
    let value = 0;
    do value = value * 128 + (bytes[at] & 0x7f); while (bytes[at++] & 0x80);
    return value;
  };
  const track = {ticks: 0};
  for (let status = 0; at < bytes.length;) {
    track.ticks += quantity();
    if (bytes[at] & 0x80) status = bytes[at++];
    if (status < 0xf0) {
      at += (status & 0xe0) === 0xc0 ? 1 : 2;
      continue;
    }
    const isTempo = status === 0xff && bytes[at++] === 0x51;
    const length = quantity();
    if (isTempo) track.secondsPerBeat = bytes.readUIntBE(at, 3) / 1e6;
    at += length;
  }
  return track;
}

// How long a MIDI file of one tempo lasts, to the nearest half beat.
export function midiSeconds(file) {
  const ticksPerBeat = file.readUInt16BE(12);
  const tracks = [];
  for (let at = 14; at < file.length; at += 8 + file.readUInt32BE(at + 4)) {
    tracks.push(readTrack(file.subarray(at + 8, at + 8 + file.readUInt32BE(at + 4))));
  }
  const beats = Math.round(2 * Math.max(...tracks.map(({ticks}) => ticks)) / ticksPerBeat) / 2;
  return beats * tracks.find((track) => track.secondsPerBeat).secondsPerBeat;
}
