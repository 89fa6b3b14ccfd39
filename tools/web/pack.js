// Makes the baked assets fit for a phone to fetch, under the page's folder:
//   node tools/web/pack.js BAKED SITE
// Sound becomes OGG Vorbis and pictures palette PNG, which the game reads as it does the baked
// ones. The start-up road and the lobby go in one start pack, fetched before the game starts;
// every other file is fetched on its own when the game first asks for it, which for a machine's
// pictures is behind its loading bar. A file whose source has not changed is not made again.
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

const run = promisify(execFile);
const [baked, site] = process.argv.slice(2);
if (!baked || !site) {
  console.error('usage: node tools/web/pack.js BAKED SITE');
  process.exit(2);
}
const assets = path.join(site, 'assets');

// What the start-up road and the lobby draw and play: the indexes, the typefaces, the pictures
// that every screen shares, the lobby's own, and the sounds of the buttons.
const kStart = [/^[^/]+\/index\.json$/, /^fonts\//, /^art\/[^/]+\.png$/, /^art\/lobby\//,
  /^sound\/ui\//];
// Palette PNG of at least this quality (of 100), as pngquant measures it: the page's pictures
// look as they are baked. A page that would lose more keeps its baked colours.
const kPictureQuality = '70-98';
const kSoundQuality = '3';  // Vorbis, about 110 kbit/s for music

function walk(folder, prefix = '') {
  return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
    const name = prefix + entry.name;
    return entry.isDirectory() ? walk(path.join(folder, entry.name), name + '/') : [name];
  });
}

function servedName(name) { return name.replace(/\.wav$/, '.ogg'); }

function isFresh(from, to) {
  try {
    return fs.statSync(to).mtimeMs >= fs.statSync(from).mtimeMs;
  } catch {
    return false;
  }
}

async function make(name) {
  const from = path.join(baked, name), to = path.join(assets, servedName(name));
  if (isFresh(from, to)) return;
  fs.mkdirSync(path.dirname(to), {recursive: true});
  const part = to + '.part';
  if (name.endsWith('.wav')) {
    await run('sox', [from, '-t', 'vorbis', '-C', kSoundQuality, part]);
  } else if (name.endsWith('.png')) {
    try {
      await run('pngquant', ['--quality', kPictureQuality, '--speed', '3', '--strip', '--force',
        '--output', part, from]);
    } catch (error) {
      if (error.code !== 99) throw error;  // too far from the baked colours
      fs.copyFileSync(from, part);
    }
  } else if (name === 'sound/index.json') {
    const index = JSON.parse(fs.readFileSync(from, 'utf8'));
    for (const clip of Object.values(index)) clip.file = servedName(clip.file);
    fs.writeFileSync(part, JSON.stringify(index));
  } else {
    fs.copyFileSync(from, part);
  }
  fs.renameSync(part, to);
}

async function inTurn(names, work) {
  const queue = [...names];
  const workers = Array.from({length: Math.min(6, os.cpus().length)}, async () => {
    while (queue.length) await work(queue.shift());
  });
  await Promise.all(workers);
}

const names = walk(baked).filter((name) => !name.endsWith('.part')).sort();
await inTurn(names, make);

// The start pack: the files one after another, and an index of where each lies.
const start = names.filter((name) => kStart.some((rule) => rule.test(name))).map(servedName);
const parts = [];
let offset = 0;
const entries = start.map((name) => {
  const bytes = fs.readFileSync(path.join(assets, name));
  parts.push(bytes);
  const entry = {path: name, offset, size: bytes.length};
  offset += bytes.length;
  return entry;
});
fs.writeFileSync(path.join(site, 'start.pack'), Buffer.concat(parts));
fs.writeFileSync(path.join(site, 'start.json'), JSON.stringify({files: entries}));
// Every file, for the page's worker to keep for play without a network.
const all = names.map(servedName).filter((name) => !start.includes(name));
fs.writeFileSync(path.join(site, 'files.json'), JSON.stringify(all.map((name) => 'assets/' + name)));
console.log(`start pack ${(offset / 1e6).toFixed(1)} MB in ${start.length} files; ` +
  `${all.length} more files`);
