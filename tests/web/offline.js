// Once loaded, the game plays with no network: its worker has kept the page, the program and every
// asset, so a reload offline starts it, and a machine never entered before opens and spins.
//   node tests/web/offline.js SITE
import assert from 'node:assert/strict';

import * as game from '../../tools/web/game_page.js';
import {launch, kPhone} from '../../tools/web/phone.js';
import {serve} from '../../tools/web/serve.js';

const kKeeping = 180000;  // milliseconds that the worker may take to keep everything

const {server, url} = await serve(process.argv[2]);
const browser = await launch();
const context = await browser.newContext(kPhone);
const page = await context.newPage();

await game.verdict(async () => {
  await page.goto(url);
  await game.firstFrame(page);
  const wanted = (await (await fetch(url + 'files.json')).json()).length;
  await game.waitFor('the worker to keep the game', () => page.evaluate(async (files) => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.active) return false;
    const names = (await caches.keys()).filter((name) => name.startsWith('orvik-zevor-'));
    if (names.length !== 1) return false;
    return (await (await caches.open(names[0])).keys()).length >= files;
  }, wanted), kKeeping);

  await context.setOffline(true);
  await page.reload();
  await game.firstFrame(page);
  await game.press(page, 'ProvacyLoader.GoToSceneFunc');
  await game.press(page, 'StartingGame.GuestLoginFun');
  await game.expectScene(page, 'MainMenu');
  await game.press(page, 'MenuButtons.WelcomeBonusFUnc');
  await game.press(page, 'MenuButtons.CollectedWelcomeBonus');
  await game.press(page, 'MenuButtons.DailyBonusCloseFuncNew');
  await game.press(page, 'MenuButtons.GoToGameMchnTwo');
  await game.expectScene(page, '15');
  const before = await game.key(page, 'Coins');
  await game.press(page, 'SceneSlotGame.OnButtonSpin');
  await game.waitFor('a spin', async () => (await game.key(page, 'Coins')) !== before);
  assert.ok(await page.evaluate(() => !navigator.onLine), 'the page was offline');
}, {browser, server, page, picture: process.argv[2] + '/../offline-failure.png'});
