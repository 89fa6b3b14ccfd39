import {createHash, randomUUID} from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));

export function digest(...parts) {
  return createHash('sha256').update(JSON.stringify(parts)).digest('hex').slice(0, 32);
}

// The files below `folder`, as sorted paths relative to it.
export function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  const below = (entry) => entry.isDirectory() ?
      listFiles(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`) : [entry.name];
  return fs.readdirSync(folder, {withFileTypes: true}).flatMap(below).sort();
}

// `write` fills a file of another name, which then takes the place of `file`: no reader, and no
// other bake running at the same time, ever sees half of it.
export async function writeAtomically(file, write) {
  const draft = path.join(path.dirname(file), `.${randomUUID()}${path.extname(file)}`);
  fs.mkdirSync(path.dirname(file), {recursive: true});
  try {
    await write(draft);
    fs.renameSync(draft, file);
  } finally {
    fs.rmSync(draft, {force: true});
  }
}

function linkOrCopy(from, to) {
  try {
    fs.linkSync(from, to);
  } catch {
    fs.copyFileSync(from, to);  // another file system
  }
}

// Makes `folder` hold `files` (a map from name to source), `index` as index.json, and nothing else.
export async function publish(folder, files, index) {
  for (const [name, source] of files) {
    await writeAtomically(path.join(folder, name), (draft) => linkOrCopy(source, draft));
  }
  for (const name of listFiles(folder)) {
    if (!files.has(name) && name !== 'index.json') fs.rmSync(path.join(folder, name));
  }
  if (!index) return;
  await writeAtomically(path.join(folder, 'index.json'),
                        (draft) => fs.writeFileSync(draft, JSON.stringify(index)));
}
