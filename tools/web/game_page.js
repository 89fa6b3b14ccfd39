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

// Touches the control bound to the operation once it can be touched.
export async function press(page, operation, patience = kPatience) {
  const point = await waitFor(operation, () => ask(page, 'where ' + operation), patience);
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
