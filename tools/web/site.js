// Puts the page's own files beside the program in the site folder:
//   node tools/web/site.js SITE
// The worker is given a version made of everything it keeps, so a new build replaces what a
// phone kept of the last one.
import {execFileSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const site = process.argv[2];
const page = path.join(path.dirname(new URL(import.meta.url).pathname), '../../src/host/web/page');

function writeIfChanged(file, bytes) {
  try {
    if (Buffer.compare(fs.readFileSync(file), Buffer.from(bytes)) === 0) return;
  } catch {}
  fs.writeFileSync(file, bytes);
}

for (const name of ['index.html', 'page.js', 'manifest.webmanifest']) {
  writeIfChanged(path.join(site, name), fs.readFileSync(path.join(page, name)));
}
for (const side of [192, 512]) {
  const icon = path.join(site, `icon-${side}.png`);
  if (!fs.existsSync(icon)) {
    execFileSync('rsvg-convert', ['-w', side, '-h', side, '-o', icon, path.join(page, 'icon.svg')]);
  }
}
const version = crypto.createHash('sha256');
for (const name of ['index.html', 'page.js', 'zevor.js', 'zevor.wasm', 'start.pack', 'files.json']) {
  version.update(fs.readFileSync(path.join(site, name)));
}
const worker = fs.readFileSync(path.join(page, 'sw.js'), 'utf8')
                   .replace('@VERSION@', version.digest('hex').slice(0, 16));
writeIfChanged(path.join(site, 'sw.js'), worker);
