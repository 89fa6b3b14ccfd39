// The tab is closed at random moments, 50 times, while a machine spins on its own (and, now and
// then, while the game is still starting); every other time the page is not told, as when a phone
// ends it in the background. Each time the save must be whole and hold a balance that the game had
// within about the last second. Then a second tab on the same
// save says so, and storage that refuses to be written is reported while play goes on.
//   node tests/web/kills.js SITE [KILLS]
import assert from 'node:assert/strict';

import * as game from '../../tools/web/game_page.js';
import {launch, kPhone} from '../../tools/web/phone.js';
import {serve} from '../../tools/web/serve.js';

const kEntry = 'orvik-zevor.save';
const kFreshness = 1500;  // milliseconds: the save's half-second period and a frame, with room
const kLongestLife = 7000;  // milliseconds from opening the page to its end, at most
const kills = Number(process.argv[3] || 50);

const {server, url} = await serve(process.argv[2]);
const browser = await launch();
const context = await browser.newContext(kPhone);
await (await context.newPage()).goto('about:blank');  // holds the context open between the games

// What the storage holds, read by a page of the same origin that is not the game: the save, and
// the balances that the game had.
async function readSave() {
  const reader = await context.newPage();
  await reader.goto(url + 'manifest.webmanifest');
  const [text, seen] = await reader.evaluate((entry) => {
    const held = [localStorage.getItem(entry), localStorage.getItem('zevor-test.seen')];
    localStorage.removeItem('zevor-test.seen');
    return held;
  }, kEntry);
  await reader.close();
  return {text, seen: JSON.parse(seen) || []};
}

// Waits for the text, taking the lobby's pop-ups as they come: a notice waits its turn behind them.
async function expectNotice(page, text) {
  const kPopUps = ['MenuButtons.WelcomeBonusFUnc', 'MenuButtons.CollectedWelcomeBonus',
                   'MenuButtons.DailyBonusCloseFuncNew', 'Timer.TutorialAssetsFuncCLose'];
  await game.waitFor(`the text "${text}"`, async () => {
    const texts = (await game.ask(page, 'texts')) || [];
    if (texts.some((shown) => shown.includes(text))) return true;
    const reachable = (await game.ask(page, 'controls')) || [];
    const popUp = kPopUps.find((name) => reachable.includes(name));
    if (popUp) await game.press(page, popUp);
    return false;
  });
}

async function playAndKill(round) {
  const page = await context.newPage();
  // The balance at every frame in which it moved, kept by the page in its storage as it goes
  // (a page that is closing may not be heard): [milliseconds, balance] as the game had it.
  await page.addInitScript(() => {
    const seen = [];
    const tell = () => {
      const coins = window.Module && Module.zevorAsk ? Module.zevorAsk('get Coins') : null;
      if (coins === null || (seen.length && seen[seen.length - 1][1] === coins)) return;
      seen.push([Date.now(), coins]);
      localStorage.setItem('zevor-test.seen', JSON.stringify(seen));
    };
    // Asked again once the frame's callbacks have run, so that from the second frame on this one
    // comes after the game's, in the same frame: a balance that the game saves in a frame is heard
    // in it, before anything can close the page.
    const everyFrame = () => {
      tell();
      setTimeout(() => requestAnimationFrame(everyFrame), 0);
    };
    requestAnimationFrame(everyFrame);
    window.addEventListener('visibilitychange', tell, {capture: true});
    window.addEventListener('pagehide', tell, {capture: true});
  });
  const life = Math.random() * kLongestLife;
  const opened = Date.now();
  await page.goto(url + '?scene=7', {waitUntil: 'commit'});
  const autoSpin = (async () => {
    await game.press(page, 'SceneSlotGame.AutoSpinToggled', kLongestLife);
  })().catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, Math.max(0, life - (Date.now() - opened))));
  const end = Date.now();
  if (round % 2 === 1) {
    // As a phone that ends a page in the background without telling it: what was saved as the
    // game went is all there is.
    await page.evaluate(() => {
      if (window.Module) Module._zevor_page_hidden = null;
    }).catch(() => {});
  }
  await page.close();
  await autoSpin;
  return end;
}

await game.verdict(async () => {
  let everSaved = false;
  for (let round = 0; round < kills; ++round) {
    const end = await playAndKill(round);
    const {text, seen} = await readSave();
    if (text === null) {
      assert.ok(!everSaved, `round ${round}: the save is gone`);
      continue;
    }
    everSaved = true;
    const save = JSON.parse(text);  // whole: one entry, written in one step
    assert.ok(save.i && save.f && save.s, `round ${round}: the save has its three kinds`);
    const saved = save.f.Coins;
    if (saved === undefined || seen.length === 0) continue;
    // The balance saved was the game's at some moment of the last kFreshness milliseconds.
    const recent = seen.filter(([, coins], at) => at + 1 >= seen.length ||
                                                  seen[at + 1][0] >= end - kFreshness);
    const held = new Set(recent.map(([, coins]) => coins));
    assert.ok(held.has(saved),
              `round ${round}: the save holds ${saved}, the game had ${[...held]} lately`);
  }
  console.log(`${kills} kills: every save whole and within its last second`);

  // A second tab on the same save says so; the first goes on saving.
  const first = await context.newPage();
  await first.goto(url + '?scene=MainMenu');
  await game.expectScene(first, 'MainMenu');
  const second = await context.newPage();
  await second.goto(url + '?scene=MainMenu');
  await expectNotice(second, 'open in another tab');
  await first.close();
  await second.close();

  // Storage that refuses: the game says so, and play goes on.
  const refusing = await browser.newContext(kPhone);
  await refusing.addInitScript(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException('the storage is full', 'QuotaExceededError');
    };
  });
  const page = await refusing.newPage();
  await page.goto(url + '?scene=7');
  await expectNotice(page, 'cannot be saved');
  await game.press(page, 'Notices.Dismiss');
  const before = await game.key(page, 'Coins');
  await game.press(page, 'SceneSlotGame.OnButtonSpin');
  await game.waitFor('a spin', async () => (await game.key(page, 'Coins')) !== before);
  await refusing.close();
}, {browser, server});
