// The game in a page, driven as a player would: by touching what is on the screen. The page tells
// where a control is (see page.js); the touch itself goes through the browser.
export const kPatience = 30000;  // milliseconds to wait for what a step expects

export function ask(page, question) {
  return page.evaluate((q) => (window.Module && Module.zevorAsk ? Module.zevorAsk(q) : null),
                       question);
}

export async function waitFor(what, test, patience = kPatience) {
  const until = Date.now() + patience;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > until) throw new Error(`waited ${patience / 1000} s for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

export async function firstFrame(page, patience = kPatience) {
  await page.waitForFunction(() => performance.getEntriesByName('zevor-first-frame').length > 0,
                             null, {timeout: patience});
}

// A finger's drag up the middle of the page (or down, when `down`), as a list is scrolled.
export async function drag(page, down = false) {
  const {width, height} = page.viewportSize();
  const cdp = await page.context().newCDPSession(page);
  const x = width / 2, from = height * (down ? 0.35 : 0.7), to = height * (down ? 0.7 : 0.35);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y: from}]});
  for (let step = 1; step <= 8; ++step) {
    await cdp.send('Input.dispatchTouchEvent',
                   {type: 'touchMove', touchPoints: [{x, y: from + (to - from) * step / 8}]});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// Touches the control bound to the operation once it can be touched; when `scroll`, a list is
// scrolled to find it, as a player would.
export async function press(page, operation, patience = kPatience, scroll = false) {
  let drags = 0;
  const point = await waitFor(operation, async () => {
    const where = await ask(page, 'where ' + operation);
    if (!where && scroll) await drag(page, Math.floor(drags++ / 6) % 2 === 1);
    return where;
  }, patience);
  await page.touchscreen.tap(point.x, point.y);
}

export async function expectScene(page, scene, patience = kPatience) {
  await waitFor(`the scene "${scene}"`, async () => (await ask(page, 'scene')) === scene, patience);
}

export async function expectText(page, text, patience = kPatience) {
  await waitFor(`the text "${text}"`, async () => {
    const texts = await ask(page, 'texts');
    return texts && texts.some((shown) => shown.includes(text));
  }, patience);
}

export async function key(page, name) { return ask(page, 'get ' + name); }

// Runs a browser test and gives its verdict in the line that ./test reads; on a failure it keeps a
// picture of `page`, when there is one, at `picture`. The browser and the server end with it.
export async function verdict(test, {browser, server, page = null, picture = null}) {
  try {
    await test();
    console.log('1 passed, 0 failed');
  } catch (error) {
    if (page && picture) await page.screenshot({path: picture}).catch(() => {});
    console.error(error);
    console.log('0 passed, 1 failed');
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}
