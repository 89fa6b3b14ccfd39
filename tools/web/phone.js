// Chromium posing as a phone held upright, for the page's tests and its benchmark.
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

// A screen of 9 by 20 at 2.6 device pixels to the CSS pixel, touched by a finger.
export const kPhone = {
  viewport: {width: 393, height: 873},
  deviceScaleFactor: 2.6,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/156.0.0.0 Mobile Safari/537.36',
};

// The browser on PATH, or the one that ZEVOR_CHROMIUM names.
export function chromiumPath() {
  if (process.env.ZEVOR_CHROMIUM) return process.env.ZEVOR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no Chromium on PATH: install it, or name it in ZEVOR_CHROMIUM');
}

// Without the network's background calls, which a closed network refuses many at a time.
export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required'],
  });
}
