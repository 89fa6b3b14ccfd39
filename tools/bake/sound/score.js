const numbers = ['level', 'seconds', 'reverb'];
const isSetting = (line) => line.startsWith('%bake ');

function applySetting(clip, line) {
  const [, key, ...words] = line.trim().split(/\s+/);
  if (key === 'loop') clip.loop = true;
  else if (key === 'sox') clip.layers.push(words);
  else if (key === 'also') clip.names.push(...words);
  else if (numbers.includes(key) && Number.isFinite(Number(words[0]))) clip[key] = Number(words[0]);
  else throw new Error(`cannot read "${line}"`);
}

function readClip(lines, heading) {
  const title = lines.find((line) => line.startsWith('T:'));
  if (!title) throw new Error(`no T: line names the clip at "${lines[0]}"`);
  const clip = {names: [title.slice(2).trim()], layers: [], level: -19, reverb: 0.5, loop: false};
  const all = ['X:1', ...heading, ...lines];
  all.filter(isSetting).forEach((line) => applySetting(clip, line));
  // Comments and the title are dropped, so that changing them bakes nothing again.
  const music = all.filter((line) => !/^(%(?!%)|T:)/.test(line));
  if (music.some((line) => line.startsWith('K:'))) clip.abc = `${music.join('\n')}\n`;
  else if (clip.layers.length === 0) throw new Error(`${clip.names[0]} has no notes and no recipe`);
  return clip;
}

// The clips of a score file: its paragraphs, each read as if it began with the first one.
export function readScore(text) {
  const [heading, ...clips] = text.trim().split(/\n\s*\n/).map((block) => block.split('\n'));
  return clips.map((lines) => readClip(lines, heading));
}
