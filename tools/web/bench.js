// The browser game's figures, each beside the floor page measured in the same run, in Chromium
// posing as a phone:
//   node tools/web/bench.js [WEB BUILD]        (default build/web, which ./play --web makes)
// A frame's cost is the time from the start of the program's frame until the browser has drawn
// all that it asked for, so that the drawing counts as it does natively. WebGL's finish() does not
// wait for that in Chromium, which draws in another process: reading back one pixel does, as the
// pixel can only be read once every command before it has been carried out. The program's own
// share, until its frame returns, is printed beside. The downloads are the bytes that the page's
// own requests brought, its worker kept out.
import path from 'node:path';

import * as game from './game_page.js';
import {launch, kPhone} from './phone.js';
import {serve} from './serve.js';

const kLimits = {firstDownload: 25e6, machinePack: 8e6, memory: 300e6, overFloor: 5, firstFrame: 3000};
const kFrames = 240;     // frames a moment is measured over
const kSettle = 3000;    // milliseconds in a scene before its frames count
// The kit machines, by the lobby's operation that enters each, and its scene.
const kMachines = [
  ['GoToGameMchnOne', '7'], ['GoToGameMchnTwo', '15'], ['GoToGameMchnTree', '16'],
  ['GoToGameMchnFour', '14'], ['GoToGameMchnFive', '17'], ['GoToGameMchnSix', '19'],
  ['GoToGameMchnSeven', '18'], ['GoToGameMchnEight', '21'], ['GoToGameMchnNine', '20'],
  ['GoToGameMchnTen', '22'], ['GoToGameMchnElevenNew', '23'], ['GoToGameMchnTwelveNew', '24'],
  ['GoToGameMchnThrteenNew', '25']];

const root = path.resolve(process.argv[2] || 'build/web');
// Served cross-origin isolated, the page's clock counts in microseconds rather than in the tenths
// of a millisecond that the browser gives a page otherwise.
const kIsolated = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};
const {server, url} = await serve(root, 0, '127.0.0.1', kIsolated);
const browser = await launch();
const rows = [];
let failed = false;
let shown = null;  // the page on the screen, whose picture a failure keeps

function report(figure, value, against, pass) {
  rows.push({figure, value, against, pass});
  failed = failed || !pass;
  console.log(`${pass ? 'PASS' : 'FAIL'}  ${figure}: ${value}${against ? ' (' + against + ')' : ''}`);
}
const mb = (bytes) => (bytes / 1e6).toFixed(1) + ' MB';
const ms = (value) => value.toFixed(2) + ' ms';
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function newPage() {
  const context = await browser.newContext({...kPhone, serviceWorkers: 'block'});
  return context.newPage();
}

// Times each of the program's frames while `window.zevorLabel` names a moment: until it has drawn,
// and until its frame returned.
async function hookFrames(page) {
  await page.evaluate(() => {
    window.zevorFrames = [];
    window.zevorLabel = null;
    let start = 0;
    const pixel = new Uint8Array(4);
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => {
      if (!window.zevorLabel) return;
      const returned = performance.now();
      GLctx.readPixels(0, 0, 1, 1, GLctx.RGBA, GLctx.UNSIGNED_BYTE, pixel);
      window.zevorFrames.push([window.zevorLabel, performance.now() - start, returned - start]);
    };
  });
}
const label = (page, name) => page.evaluate((n) => { window.zevorLabel = n; }, name);
const counted = (page, name) =>
  page.evaluate((n) => window.zevorFrames.filter(([l]) => l === n).length, name);
// The medians of a moment's frames: until drawn, and the program's own share.
async function costs(page, name) {
  const frames = await page.evaluate((n) => window.zevorFrames.filter(([l]) => l === n), name);
  return {drawn: median(frames.map(([, drawn]) => drawn)), own: median(frames.map(([, , own]) => own))};
}
async function sample(page, name, count = kFrames) {
  await label(page, name);
  await game.waitFor(`${count} frames of ${name}`,
                     async () => (await counted(page, name)) >= count, 120000);
  await label(page, null);
  return costs(page, name);
}

// The bytes that the page's requests brought from `since` (milliseconds of the page's clock) on,
// or up to `until`.
function fetched(page, since, until = Infinity) {
  return page.evaluate(([from, to]) => {
    const entries = [...performance.getEntriesByType('navigation'),
                     ...performance.getEntriesByType('resource')];
    return entries.filter((e) => e.startTime >= from && e.responseEnd <= to)
        .reduce((sum, e) => sum + e.transferSize, 0);
  }, [since, until]);
}

async function memory(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const {metrics} = await cdp.send('Performance.getMetrics');
  const heap = metrics.find((m) => m.name === 'JSHeapTotalSize').value;
  const wasm = await page.evaluate(() => HEAP8.buffer.byteLength);
  return {heap, wasm};
}

// What a machine puts over its reels for a newcomer, taken as a player would: a kit machine's tip on
// its time bonus and its free-coins gift, which comes 12 s after entering until it is taken once,
// and a line machine's gift at the first visit.
const kGreetings = ['Timer.TutorialAssetsFuncCLose', 'SlowLoder.CollectGrabCoinsFreeFunc',
                    'LevelBonusOffer.Collect'];
async function takeGreetings(page) {
  for (const operation of kGreetings) {
    if (await game.ask(page, 'where ' + operation)) await game.press(page, operation);
  }
}

// Waits until the balance has stood still for 1.5 s and the spin button can be touched.
async function atRest(page, spin) {
  let last = await game.key(page, 'Coins'), since = Date.now();
  await game.waitFor('the machine to rest', async () => {
    await takeGreetings(page);
    const now = await game.key(page, 'Coins');
    if (now !== last) [last, since] = [now, Date.now()];
    return Date.now() - since > 1500 && (await game.ask(page, 'where ' + spin));
  }, 60000);
}

// Presses `spin` until the machine takes a bet, as a player taps again when a press went unheeded:
// a line machine only greys its buttons while it settles, and lets a press by meanwhile.
async function spinOnce(page, spin) {
  const before = await game.key(page, 'Coins');
  let pressed = 0;
  await game.waitFor('a bet to be taken', async () => {
    if ((await game.key(page, 'Coins')) !== before) return true;
    if (Date.now() - pressed > 3000) {
      await game.press(page, spin);
      pressed = Date.now();
    }
    return false;
  }, 60000);
}

try {
  // The floor: the same SDL drawing one picture over the same canvas.
  const floorPage = shown = await newPage();
  await floorPage.goto(url + 'floor/index.html');
  await game.firstFrame(floorPage);
  await hookFrames(floorPage);
  await floorPage.waitForTimeout(kSettle);
  const floor = await sample(floorPage, 'floor');
  console.log(`floor: ${ms(floor.drawn)} a frame, ${ms(floor.own)} of it the program's own ` +
              `(medians of ${kFrames})`);
  await floorPage.context().close();

  // A first visit: its download and its first frame.
  const page = shown = await newPage();
  await page.goto(url + 'site/');
  await game.firstFrame(page);
  const first = await page.evaluate(() => performance.getEntriesByName('zevor-first-frame')[0].startTime);
  report('download before the first frame', mb(await fetched(page, 0, first)),
         `at most ${mb(kLimits.firstDownload)}`, (await fetched(page, 0, first)) <= kLimits.firstDownload);
  report('first frame after opening the page', `${first.toFixed(0)} ms`, 'at most 3,000 ms',
         first <= kLimits.firstFrame);
  await hookFrames(page);

  // The lobby at its first visit, the welcome gift over it.
  await game.press(page, 'ProvacyLoader.GoToSceneFunc');
  await game.press(page, 'StartingGame.GuestLoginFun');
  await game.expectScene(page, 'MainMenu');
  await page.waitForTimeout(kSettle);
  const frameRow = (moment, cost) => report(`frame, ${moment}, median`, ms(cost.drawn),
      `${(cost.drawn / floor.drawn).toFixed(2)} x floor ${ms(floor.drawn)}; at most ` +
      `${kLimits.overFloor} x; the program's own ${ms(cost.own)}, floor's ${ms(floor.own)}`,
      cost.drawn / floor.drawn <= kLimits.overFloor);
  frameRow('lobby', await sample(page, 'lobby'));
  await game.press(page, 'MenuButtons.WelcomeBonusFUnc');
  await game.press(page, 'MenuButtons.CollectedWelcomeBonus');
  await game.press(page, 'MenuButtons.DailyBonusCloseFuncNew');

  // Each kit machine's pack: what entering it fetches, behind its loading bar.
  let largest = 0, most = {heap: 0, wasm: 0};
  for (const [operation, scene] of kMachines) {
    const since = await page.evaluate(() => performance.now());
    await game.press(page, 'MenuButtons.' + operation, 60000, true);
    await game.expectScene(page, scene, 120000);
    await page.waitForTimeout(2000);
    const bytes = await fetched(page, since);
    largest = Math.max(largest, bytes);
    const held = await memory(page);
    if (held.heap + held.wasm > most.heap + most.wasm) most = held;
    console.log(`  machine ${scene}: ${mb(bytes)} fetched; script heap ${mb(held.heap)}, wasm ${mb(held.wasm)}`);
    if (await game.ask(page, 'where Timer.TutorialAssetsFuncCLose')) {
      await game.press(page, 'Timer.TutorialAssetsFuncCLose');
    }
    await game.press(page, 'Timer.BacktoMenuButton', 60000);
    await game.expectScene(page, 'MainMenu', 120000);
  }
  report('largest machine pack', mb(largest), `at most ${mb(kLimits.machinePack)}`,
         largest <= kLimits.machinePack);
  report('page memory in a machine, most', mb(most.heap + most.wasm),
         `script heap ${mb(most.heap)} and wasm ${mb(most.wasm)}; at most ${mb(kLimits.memory)}`,
         most.heap + most.wasm <= kLimits.memory);

  // Machine 7: its reels spinning, then its epic win as the banner counts.
  await page.goto(url + 'site/?scene=7');
  await game.firstFrame(page);
  await hookFrames(page);
  await game.waitFor('the free-coins gift', async () => {
    await takeGreetings(page);
    return (await game.key(page, 'GrabCoinsGate')) === 1;
  });
  await page.waitForTimeout(kSettle);
  while ((await counted(page, 'spin')) < kFrames) {
    await atRest(page, 'SceneSlotGame.OnButtonSpin');
    await game.ask(page, 'call ReelRig.ForceLoss');
    await spinOnce(page, 'SceneSlotGame.OnButtonSpin');
    await page.waitForTimeout(300);
    await label(page, 'spin');
    await page.waitForTimeout(1200);
    await label(page, null);
  }
  frameRow('spin', await costs(page, 'spin'));
  while ((await counted(page, 'epic')) < kFrames) {
    await atRest(page, 'SceneSlotGame.OnButtonSpin');
    await game.ask(page, 'call ReelRig.ForceFiveInRow');
    await spinOnce(page, 'SceneSlotGame.OnButtonSpin');
    await game.expectText(page, 'EPIC WIN', 60000);
    await label(page, 'epic');
    await game.waitFor('the banner to go', async () =>
        !(await game.ask(page, 'texts')).some((text) => text.includes('EPIC WIN')), 60000);
    await label(page, null);
  }
  frameRow('epic win', await costs(page, 'epic'));

  // DeroDuze while its symbols drop.
  await page.goto(url + 'site/?scene=DeroDuze');
  await game.firstFrame(page);
  await hookFrames(page);
  await page.waitForTimeout(kSettle);
  while ((await counted(page, 'cascade')) < kFrames) {
    await atRest(page, 'DropZevor.Spin');
    await spinOnce(page, 'DropZevor.Spin');
    await label(page, 'cascade');
    await page.waitForTimeout(1500);
    await label(page, null);
  }
  frameRow('cascade (DeroDuze)', await costs(page, 'cascade'));
} catch (error) {
  console.error(error);
  if (shown) await shown.screenshot({path: path.join(root, 'bench-failure.png')}).catch(() => {});
  failed = true;
} finally {
  await browser.close();
  server.close();
}
process.exitCode = failed ? 1 : 0;
