#!/usr/bin/env node
import path from 'node:path';

import {bakeArt} from './art/bake.js';
import {saveContactSheet} from './art/contact_sheet.js';
import {Cache, defaultCacheFolder} from './common/cache.js';
import {projectRoot} from './common/files.js';
import {bakeSound} from './sound/bake.js';

const usage = `usage: bake.js art [OUTPUT]                    atlases and fonts, by default in build/assets
       bake.js sound [OUTPUT]                  sound clips, likewise
       bake.js sheet SHEET FILE.png [PATTERN]  a contact sheet of the sprites that match`;

const sources = (kind) => path.join(projectRoot, 'assets', kind);
const baked = path.join(projectRoot, 'build/assets');
const cache = new Cache(defaultCacheFolder);

const commands = {
  art: (output = baked) => bakeArt(sources('art'), output, cache),
  sound: (output = baked) => bakeSound(sources('sound'), output, cache),
  sheet: (sheet, file, pattern = '') =>
      saveContactSheet(sources('art'), sheet, new RegExp(pattern), file, cache),
};

try {
  const [name, ...args] = process.argv.slice(2);
  if (!Object.hasOwn(commands, name) || args.length < commands[name].length) throw new Error(usage);
  const summary = await commands[name](...args);
  console.log(`-- ${summary} (${cache.made} files made, ${process.uptime().toFixed(1)} s)`);
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
}
