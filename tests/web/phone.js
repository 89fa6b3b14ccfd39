// A player's first visit on a phone, by touch alone: the consent, the lobby and its gifts, a
// machine that is spun until it pays, a reload that keeps the balance, and the back button, which
// asks before it leaves the page.
//   node tests/web/phone.js SITE
import assert from 'node:assert/strict';

import * as game from '../../tools/web/game_page.js';
import {launch, kPhone} from '../../tools/web/phone.js';
import {serve} from '../../tools/web/serve.js';

const kSpins = 40;  // a machine pays within this many spins, all but never

const {server, url} = await serve(process.argv[2]);
const browser = await launch();
const page = await (await browser.newContext(kPhone)).newPage();
const faults = [];
page.on('pageerror', (error) => faults.push(error.message));

async function coins() { return game.key(page, 'Coins'); }

// What a machine may offer between spins, taken as a player would.
const kOffers = ['CollectGrabCoinsFreeFunc', 'TutorialAssetsFuncCLose'];

// Waits until the balance has held still for a second and a half: the spin, its win and its count
// are over.
async function atRest() {
  let last = await coins(), since = Date.now();
  await game.waitFor('the balance to settle', async () => {
    const offer = ((await game.ask(page, 'controls')) || [])
                      .find((name) => kOffers.some((ending) => name.endsWith(ending)));
    if (offer) await game.press(page, offer);
    const now = await coins();
    if (now !== last) [last, since] = [now, Date.now()];
    return Date.now() - since > 1500 && (await game.ask(page, 'where SceneSlotGame.OnButtonSpin'));
  });
  return last;
}

await game.verdict(async () => {
  await page.goto('about:blank');
  await page.goto(url);
  await game.firstFrame(page);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.ok(Math.abs(canvas[0] - 393 * ratio) <= 1 && Math.abs(canvas[1] - 873 * ratio) <= 1,
            `the canvas has a pixel for each of the screen's (${canvas} at ${ratio})`);

  await game.expectScene(page, 'Consent');
  const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                          Module.SDL2.audioContext.state);
  await game.press(page, 'ProvacyLoader.GoToSceneFunc');
  await game.waitFor('the sound to start', async () => (await sound()) === 'running', 5000);
  await game.press(page, 'StartingGame.GuestLoginFun');
  await game.expectScene(page, 'MainMenu');
  const before = await coins();
  await game.press(page, 'MenuButtons.WelcomeBonusFUnc');
  await game.press(page, 'MenuButtons.CollectedWelcomeBonus');
  await game.waitFor('the gift to be paid', async () => (await coins()) > before);
  const welcomed = await coins();
  await game.press(page, 'DailyRewardsInterfaceMain.Claim');
  await game.waitFor('the day\'s reward to be paid', async () => (await coins()) > welcomed);
  await game.press(page, 'Reward.Hide');

  await game.press(page, 'MenuButtons.GoToGameMchnOne');
  await game.expectScene(page, '7');
  let balance = await atRest();
  const bet = Number((await game.ask(page, 'texts'))[(await game.ask(page, 'texts'))
                         .indexOf('TOTAL BET') + 1].replaceAll(',', ''));
  assert.ok(bet > 0, 'the total bet is shown');

  // Two fingers on SPIN at once start one spin.
  const spin = await game.ask(page, 'where SceneSlotGame.OnButtonSpin');
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [
    {x: spin.x, y: spin.y, id: 1}, {x: spin.x + 12, y: spin.y + 12, id: 2}]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await game.waitFor('the spin to be charged', async () => (await coins()) !== balance);
  const charged = balance - (await coins());
  assert.equal(charged, bet, 'two fingers charged one bet');
  balance = await atRest();

  let won = false;
  for (let spun = 0; spun < kSpins && !won; ++spun) {
    await game.press(page, 'SceneSlotGame.OnButtonSpin');
    await game.waitFor('the spin to start', async () => (await coins()) !== balance);
    const after = await atRest();
    won = after > balance - bet;
    balance = after;
  }
  assert.ok(won, `the machine paid within ${kSpins} spins`);

  // The save is at most about a second old, so what the page had is there after a reload.
  await page.waitForTimeout(1200);
  await page.reload();
  await game.firstFrame(page);
  await game.waitFor('the saved balance', async () => (await coins()) === balance);
  await game.press(page, 'StartingGame.GuestLoginFun');
  await game.expectScene(page, 'MainMenu');
  assert.equal(await coins(), balance, 'the reload kept the balance');
  await page.waitForTimeout(1500);
  if (await game.ask(page, 'where MenuButtons.DailyBonusCloseFuncNew')) {
    await game.press(page, 'MenuButtons.DailyBonusCloseFuncNew');
  }

  // The back button is the game's back key: in a machine it asks, and yes leaves the page.
  await game.press(page, 'MenuButtons.GoToGameMchnOne');
  await game.expectScene(page, '7');
  await atRest();
  await page.goBack({waitUntil: 'commit', timeout: 2000}).catch(() => {});
  await game.press(page, 'UISGMessage.OnButtonOk', 5000);
  await page.waitForURL('about:blank', {timeout: 10000});
  assert.deepEqual(faults, [], 'the page raised no error');
}, {browser, server, page, picture: process.argv[2] + '/../phone-failure.png'});
