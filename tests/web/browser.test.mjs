// The web build in the system Chromium (WebGL 2 through SwiftShader), driven by puppeteer-core:
// the page on a phone's screen, a stage played through window.skyline.command with the results the
// native driver prints for the same script, progress kept across a reload, the board's pixels, and
// the page's own touch, mouse and keys.
//
// Needs: build/web/ (scripts/web), SKYLINE_BINARY (the native skyline, to hold results and the
// picture against), CHROMIUM (default /usr/bin/chromium).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startServer } from '../../scripts/serve_web.mjs';
import { decodePng, pixelAt } from './png.mjs';
import { closeTheRules, command, launchBrowser, openPage as openGamePage, phone, playLines, run, scriptDir,
  scriptLines, webDir } from './page_support.mjs';

const nativeBinary = process.env.SKYLINE_BINARY;

let server;
let url;
let browser;
let scratch;

before(async () => {
  ({ server, url } = await startServer(webDir));
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'skyline-browser-'));
});

after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const openPage = (query = '?drive', context = null) => openGamePage(browser, url, query, { context });

// Both runs draw their detailed buildings from the shared generator, seeded alike.
const seed = '7';

// The native driver's result lines for the same script, headless, on a fresh data home.
function nativeResults(name) {
  const home = mkdtempSync(join(scratch, 'home-'));
  let out;
  try {
    out = execFileSync(nativeBinary, ['--headless', '--seed', seed, '--data-home', home, '--script', join(scriptDir, name)],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (failed) {
    out = failed.stdout; // a failed expect exits 1; its lines still count
  }
  return out.replace(/\n$/, '').split('\n');
}

// Equal JSON, numbers within a hair: the two builds' maths libraries may round a last digit apart.
// The object counts take in each backend's own resources and sequences, so they are not compared.
function assertSameJson(actual, expected, where) {
  if (where.endsWith('.state.objects')) {
    assert.equal(typeof actual, 'object', where);
  } else if (typeof expected === 'number' && typeof actual === 'number') {
    assert.ok(Math.abs(actual - expected) <= 1e-4 * Math.max(1, Math.abs(expected)),
      `${where}: ${actual} is not ${expected}`);
  } else if (expected && typeof expected === 'object') {
    assert.equal(typeof actual, 'object', `${where}: ${JSON.stringify(actual)} is no object`);
    assert.deepEqual(Object.keys(actual ?? {}), Object.keys(expected), `${where}: other keys`);
    for (const key of Object.keys(expected)) assertSameJson(actual[key], expected[key], `${where}.${key}`);
  } else {
    assert.equal(actual, expected, where);
  }
}

describe('the page on a phone', () => {
  test('fills the screen in portrait at the device pixel ratio, without scrolling or zoom', async () => {
    const { page, context, problems, readyMs } = await openPage('');
    const layout = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {
        canvas: [canvas.width, canvas.height],
        css: [canvas.clientWidth, canvas.clientHeight],
        scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        viewport: document.querySelector('meta[name=viewport]').content,
        status: document.getElementById('status'),
      };
    });
    assert.deepEqual(layout.css, [540, 1170]);
    assert.deepEqual(layout.canvas, [1080, 2340]);
    assert.deepEqual(layout.scroll, [540, 1170], 'nothing to scroll');
    assert.match(layout.viewport, /user-scalable=no/);
    assert.match(layout.viewport, /viewport-fit=cover/);
    assert.equal(layout.status, null, 'the loading line is gone once the game stands');
    assert.deepEqual(problems, []);
    console.log(`# page load to ready: ${readyMs} ms`);
    await context.close();
  });

  test('a notch\'s CSS safe-area insets keep the palette clear of the home bar', async () => {
    const paletteOf = async (insets) => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(phone);
      if (insets) {
        // What a notched phone's env(safe-area-inset-*) gives the probe the game reads.
        await page.evaluateOnNewDocument((padding) => {
          document.addEventListener('DOMContentLoaded', () => {
            document.getElementById('safe-area').style.padding = padding;
          });
        }, insets);
      }
      await page.goto(url + '?drive', { waitUntil: 'load' });
      await page.evaluate(() => window.skyline.ready);
      await playLines(page, closeTheRules);
      const button = JSON.parse(await command(page, '{"do":"palette","height":3}'));
      await context.close();
      return button;
    };
    const plain = await paletteOf(null);
    const notched = await paletteOf('47px 0px 34px 0px'); // 94 and 68 device pixels
    assert.equal(notched.ok, true);
    assert.ok(notched.y - plain.y > 30, `the palette button stays at ${notched.y} (without a notch ${plain.y})`);
  });

  test('the day\'s block is the one the native game makes from the same date', async () => {
    const lines = ['{"do":"wait","seconds":1}', '{"do":"state"}'];
    const script = join(scratch, 'daily.txt');
    writeFileSync(script, lines.join('\n') + '\n');
    const home = mkdtempSync(join(scratch, 'home-'));
    const native = JSON.parse(execFileSync(nativeBinary, ['--headless', '--data-home', home, '--daily', '2027-01-10',
      '--script', script], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim().split('\n')[1]).state.stage;
    const { page, context, problems } = await openPage('?drive&daily=2027-01-10');
    await run(page, lines[0]);
    const stage = (await run(page, lines[1])).state.stage;
    assert.equal(stage.mode, 'daily');
    assert.equal(stage.size, 6);
    assert.deepEqual(stage.clues, native.clues);
    assert.equal(stage.theme, native.theme);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a bad query stops the page, saying why', async () => {
    const broken = await (await browser.createBrowserContext()).newPage();
    await broken.goto(url + '?seed=minus-one', { waitUntil: 'load' });
    const why = await broken.evaluate(() => window.skyline.ready.then(() => 'started', (e) => e.message));
    assert.match(why, /--seed/);
    assert.match(await broken.$eval('#status', (e) => e.textContent), /cannot start/);
    await broken.browserContext().close();
  });
});

describe('a dense screen and a turned phone', () => {
  test('a ratio of 3 is drawn at 2 and scaled up, and the game sees the viewport it is turned to', async () => {
    const denser = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { page, context, problems } = await openGamePage(browser, url, '?drive', { viewport: denser });
    const canvas = () => page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { buffer: [c.width, c.height], css: [c.clientWidth, c.clientHeight] };
    });
    assert.deepEqual(await canvas(), { buffer: [780, 1688], css: [390, 844] });
    await page.setViewport({ ...denser, width: 844, height: 390 });
    await run(page, '{"do":"frames","count":2}');
    assert.deepEqual(await canvas(), { buffer: [1688, 780], css: [844, 390] }, 'landscape, the whole screen');
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('the page\'s own touch, mouse and keys', () => {
  test('a finger and a click land on the palette buttons under them, through the pixel ratio', async () => {
    const { page, context } = await openPage('?drive');
    for (const line of closeTheRules) assert.equal((await run(page, line)).ok, true, line);
    // Where the buttons of heights 3 and 2 are, in screen pixels from the bottom-left; then the
    // palette is left on height 1.
    const three = await run(page, '{"do":"palette","height":3}');
    const two = await run(page, '{"do":"palette","height":2}');
    await run(page, '{"do":"palette","height":1}');
    const css = (point) => [point.x / phone.deviceScaleFactor, (2340 - point.y) / phone.deviceScaleFactor];

    await page.touchscreen.tap(...css(three)); // down and up before the next frame: spread over two
    await run(page, '{"do":"frames","count":3}');
    await run(page, '{"do":"tap_cell","row":0,"col":1}');
    assert.equal((await run(page, '{"do":"expect","path":"board.0.1","equals":3}')).ok, true, 'the finger chose 3');

    await page.mouse.click(...css(two));
    await run(page, '{"do":"frames","count":3}');
    await run(page, '{"do":"tap_cell","row":0,"col":2}');
    assert.equal((await run(page, '{"do":"expect","path":"board.0.2","equals":2}')).ok, true, 'the click chose 2');
    await context.close();
  });

  test('keys play as in the window: a digit picks a height, an arrow and Enter place it, Ctrl+Z undoes it', async () => {
    const { page, context, problems } = await openPage('?drive');
    await playLines(page, closeTheRules);
    const press = async (key) => {
      await page.keyboard.press(key); // down and up before the next frame: spread over two
      await run(page, '{"do":"frames","count":3}');
    };
    const state = async () => (await run(page, '{"do":"state"}')).state;
    assert.equal((await state()).cursor, null, 'no cursor before a key');
    await press('ArrowRight'); // shows the cursor
    const [row, col] = (await state()).cursor;
    await press('3');
    await press('Enter');
    assert.equal((await state()).board[row][col], 3, 'the 3 stands under the cursor');
    await page.keyboard.down('Control');
    await press('z');
    await page.keyboard.up('Control');
    assert.equal((await state()).board[row][col], 0, 'undone');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a phone says it is touch only, so the rules leave the keys out; a desktop keeps them', async () => {
    const lineOf = async (viewport) => {
      const lines = [];
      const { page, context } = await openGamePage(browser, url, '?drive', {
        viewport, before: (p) => p.on('console', (message) => lines.push(message.text())) });
      await context.close();
      return lines.find((line) => line.startsWith('WEB: ')) || '';
    };
    assert.match(await lineOf(phone), /touch only/);
    assert.match(await lineOf({ width: 1280, height: 800, deviceScaleFactor: 1 }), /mouse or keyboard/);
  });
});

describe('vibration', () => {
  // navigator.vibrate as a phone has it, counted; or not there at all, as on a desktop Safari.
  const withVibrator = (page) => page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    Object.defineProperty(navigator, 'vibrate', { value: (ms) => window.vibrations.push(ms) > 0 });
  });
  const withoutVibrator = (page) => page.evaluateOnNewDocument(() => {
    delete Navigator.prototype.vibrate;
  });
  const clash = (row) => [`{"do":"palette","height":1}`, `{"do":"tap_cell","row":${row},"col":0}`,
    `{"do":"palette","height":1}`, `{"do":"tap_cell","row":${row},"col":1}`];

  test('a clash is felt while the setting is on, and not once it is switched off', async () => {
    const { page, context, problems } = await openGamePage(browser, url, '?drive', { before: withVibrator });
    await playLines(page, [...closeTheRules, ...clash(0)]);
    const felt = await page.evaluate(() => window.vibrations.length);
    assert.equal(felt, 1);
    assert.ok((await page.evaluate(() => window.vibrations[0])) > 0);
    for (const line of ['{"do":"click","field":"BaseUI._settingBtn"}', '{"do":"click","field":"SettingWindow._vibrateToggle"}',
      '{"do":"close_window","name":"SettingWindow"}', '{"do":"wait","seconds":0.5}', ...clash(2)]) {
      assert.equal((await run(page, line)).ok, true, line);
    }
    assert.equal(await page.evaluate(() => window.vibrations.length), felt, 'switched off');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a browser without navigator.vibrate plays on', async () => {
    const { page, context, problems } = await openGamePage(browser, url, '?drive', { before: withoutVibrator });
    for (const line of [...closeTheRules, ...clash(0)]) assert.equal((await run(page, line)).ok, true, line);
    assert.equal(await page.evaluate(() => 'vibrate' in navigator), false);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('the first stage through window.skyline.command', () => {
  let played;
  let context;

  before(async () => {
    // A phone's screen with a mouse: a touch-only device's rules would leave the keys out, and their
    // window's button would sit lower than in the native run.
    played = await openGamePage(browser, url, `?drive&seed=${seed}`, { viewport: { ...phone, hasTouch: false } });
    context = played.context;
  });
  after(async () => context?.close());

  test('plays to the city with the native driver\'s results, line for line', async () => {
    const lines = scriptLines('first_stage.txt');
    const results = await playLines(played.page, lines);
    for (const result of results) {
      assert.equal(JSON.parse(result).ok, true, result);
    }
    const expected = nativeResults('first_stage.txt');
    assert.equal(results.length, expected.length);
    results.forEach((result, i) => assertSameJson(JSON.parse(result), JSON.parse(expected[i]), `result ${i + 1}`));
    assert.deepEqual(played.problems, []);
  });

  test('a reload keeps the stored city and the unlocked stage; another browser profile has neither', async () => {
    await played.page.evaluate(() => window.skyline.stored());
    await played.page.reload({ waitUntil: 'load' });
    await played.page.evaluate(() => window.skyline.ready);
    const kept = JSON.parse(await command(played.page, '{"do":"state"}')).state.prefs;
    assert.equal(kept.UnLockedStage, 1);
    assert.equal(kept.PlayingStage, 0);
    assert.equal(Object.keys(kept.cities).length, 1);
    assert.equal(kept.cities['0'].split('|').length, 9, 'the nine buildings of the solved city');

    const fresh = await openPage('?drive');
    const none = JSON.parse(await command(fresh.page, '{"do":"state"}')).state.prefs;
    assert.equal(none.UnLockedStage, 0);
    assert.deepEqual(none.cities, {});
    await fresh.context.close();
  });
});

describe('the board on screen', () => {
  test('shows the stage\'s sky, the board and its blocks as the native window draws them', async () => {
    const lines = [...closeTheRules, '{"do":"palette","height":3}', '{"do":"tap_cell","row":0,"col":1}',
      '{"do":"wait","seconds":1}', '{"do":"expect","path":"board.0.1","equals":3}'];
    const { page, context } = await openPage('?drive');
    const results = (await playLines(page, lines)).map((line) => JSON.parse(line));
    for (const result of results) assert.equal(result.ok, true, JSON.stringify(result));
    const shot = decodePng(await page.screenshot({ type: 'png' }));
    await context.close();
    assert.deepEqual([shot.width, shot.height], [1080, 2340]);

    const near = (pixel, rgb, tolerance) => rgb.every((v, k) => Math.abs(pixel[k] - v) <= tolerance);
    // The first stage's sky, #8FD3F4, at the top between the lobby button and the stage's plate: the
    // board stands so close that the ground fills the rest.
    const sky = pixelAt(shot, 250, 15);
    assert.ok(near(sky, [0x8f, 0xd3, 0xf4], 6), `the sky is ${sky}`);
    // Where the cell was tapped stands the block of height 3, orange.
    const tapped = results[4];
    const block = pixelAt(shot, Math.round(tapped.x), shot.height - Math.round(tapped.y));
    assert.ok(block[0] > 110 && block[0] - block[2] > 60, `the placed block is ${block}`);

    // The same frame from the native window (same renderer, OpenGL 3.3 on llvmpipe).
    const script = join(scratch, 'board.txt');
    const nativeShot = join(scratch, 'board.png');
    writeFileSync(script, [...lines, JSON.stringify({ do: 'screenshot', path: nativeShot })].join('\n') + '\n');
    execFileSync(nativeBinary, ['--window', '1080x2340', '--data-home', mkdtempSync(join(scratch, 'home-')),
      '--script', script], { stdio: 'ignore', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
    const native = decodePng(readFileSync(nativeShot));
    assert.deepEqual([native.width, native.height], [shot.width, shot.height]);
    let differing = 0;
    for (let i = 0; i < shot.pixels.length; i += 4) {
      const d = Math.abs(shot.pixels[i] - native.pixels[i]) + Math.abs(shot.pixels[i + 1] - native.pixels[i + 1]) +
        Math.abs(shot.pixels[i + 2] - native.pixels[i + 2]);
      if (d > 48) differing += 1;
    }
    const share = differing / (shot.width * shot.height);
    console.log(`# browser and window frames differ in ${(share * 100).toFixed(2)}% of the pixels`);
    assert.ok(share < 0.02, `${(share * 100).toFixed(2)}% of the pixels differ from the window's frame`);
  });
});
