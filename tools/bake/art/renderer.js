import fs from 'node:fs';
import path from 'node:path';

import {digest} from '../common/files.js';
import {run} from '../common/jobs.js';
import {fonts} from './fonts.js';
import {escape} from './xml.js';

// Turns SVG documents into PNG files in the cache.
export class Renderer {
  #fontsKey = digest(Array.from(fonts.values(), (file) => fs.readFileSync(file, 'base64')));

  constructor(cache) { this.cache = cache; }

  render(svg) {
    return this.cache.get(`${digest(svg, this.#fontsKey)}.png`, async (file) => {
      const env = {FONTCONFIG_FILE: await this.#fontSettings(), RAYON_NUM_THREADS: '1'};
      await run('rsvg-convert', ['--unlimited', '--output', file], {input: svg, env});
    });
  }

  // Hides the system's fonts, so that lettering comes out the same everywhere.
  #fontSettings() {
    return this.cache.get(`${this.#fontsKey}.conf`, async (file) => {
      for (const [name, source] of fonts) {
        await this.cache.get(`${this.#fontsKey}/${name}`, (copy) => fs.copyFileSync(source, copy));
      }
      fs.writeFileSync(file, `<fontconfig>
          <dir prefix="relative">${this.#fontsKey}</dir>
          <cachedir>${escape(path.join(this.cache.folder, 'fontconfig'))}</cachedir>
        </fontconfig>`);
    });
  }
}
