import fs from 'node:fs';
import path from 'node:path';

import {projectRoot, writeAtomically} from './files.js';

export const defaultCacheFolder =
    path.resolve(process.env.ZEVOR_BAKE_CACHE || path.join(projectRoot, 'build/bake-cache'));

// Files named after a digest of all that went into them. They never change once written, so any
// number of checkouts can share one folder, and deleting it costs only time.
export class Cache {
  made = 0;  // files that this run did not find ready
  #pending = new Map();

  constructor(folder) { this.folder = folder; }

  path(name) { return path.join(this.folder, name.slice(0, 2), name); }

  // The path of `name`, which `write(path)` is asked to make if it is missing.
  get(name, write) {
    if (!this.#pending.has(name)) this.#pending.set(name, this.#fill(this.path(name), write));
    return this.#pending.get(name);
  }

  async #fill(file, write) {
    if (!fs.existsSync(file)) {
      await writeAtomically(file, write);
      ++this.made;
    }
    return file;
  }
}
