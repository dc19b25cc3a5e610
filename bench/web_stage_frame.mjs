// The browser's side of the closing measurements, in headless Chromium on SwiftShader:
//   - the download: each file gzip-compressed, and what a first visit really fetches from the server
//     (the service worker's copy included);
//   - page load to a playable board: from navigation to the first drawn frame of the play scene, on
//     a first visit and on a second one (from the service worker's cache);
//   - the stage's frame (the first stage with the rules closed) and the city's frame (the first
//     stage played to its city, the browser tests' script) on a 540 x 1170 phone at device pixel
//     ratios 2 and 3, frames stepped and drawn, each finished before the next
//     (bench_window_stage_frame is the window's side).
// Needs build/web/ (scripts/web) and the browser tests' node packages (scripts/setup):
//   node bench/web_stage_frame.mjs [RUNS]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

import { startServer } from '../scripts/serve_web.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const require = createRequire(join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const webDir = join(root, 'build/web');
const runs = Number(process.argv[2] || 5);

let total = 0;
for (const name of readdirSync(webDir)) {
  const bytes = readFileSync(join(webDir, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += packed;
  console.log(`${name.padEnd(22)} ${String(bytes.length).padStart(9)} bytes, ${String(packed).padStart(9)} gzipped`);
}
console.log(`every file, gzipped: ${(total / 1024).toFixed(0)} KiB`);

const { server, url, sent } = await startServer(webDir);
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: [...(asRoot ? ['--no-sandbox'] : []), '--use-gl=angle', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--mute-audio'],
});
const phone = (ratio) => ({ width: 540, height: 1170, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
const command = (page, line) => page.evaluate((l) => window.skyline.command(l), line);

// Navigation to the first drawn frame of the play scene, stepped frame by frame as the real-time
// page would step them.
async function loadToBoard(page) {
  const started = Date.now();
  await page.goto(url + '?drive&seed=7', { waitUntil: 'load' });
  await page.evaluate(() => window.skyline.ready);
  for (;;) {
    await command(page, '{"do":"frames","count":1}');
    if (JSON.parse(await command(page, '{"do":"expect","path":"scene","equals":"Game"}')).ok) break;
  }
  await page.evaluate(() => window.skyline.timeFrames(1)); // drawn and finished
  return Date.now() - started;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const firstLoads = [];
const secondLoads = [];
let firstVisitBytes = 0;
for (let run = 0; run < runs; ++run) {
  const context = await browser.createBrowserContext(); // nothing cached from the run before
  sent.clear();
  const first = await context.newPage();
  await first.setViewport(phone(2));
  firstLoads.push(await loadToBoard(first));
  await first.evaluate(() => navigator.serviceWorker.ready);
  firstVisitBytes = [...sent.values()].reduce((sum, bytes) => sum + bytes, 0);
  await first.close();
  const second = await context.newPage();
  await second.setViewport(phone(2));
  secondLoads.push(await loadToBoard(second));
  await context.close();
}
console.log(`a first visit fetches ${(firstVisitBytes / 1024).toFixed(0)} KiB from the server`);
console.log(`page load to a playable board: first visit median ${median(firstLoads)} ms (of ${firstLoads.join(', ')}), ` +
  `second visit median ${median(secondLoads)} ms (of ${secondLoads.join(', ')})`);

const script = readFileSync(join(root, 'tests/web/scripts/first_stage.txt'), 'utf8').split('\n');
const closeRules = script.slice(0, script.indexOf('{"do":"wait","seconds":0.5}') + 1);
for (const ratio of [2, 3]) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone(ratio));
  await loadToBoard(page);
  for (const line of closeRules) await command(page, line);
  const buffer = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await page.evaluate(() => window.skyline.timeFrames(30)); // warmed up
  const stage = await page.evaluate(() => window.skyline.timeFrames(120));
  for (const line of script.slice(closeRules.length)) await command(page, line);
  await page.evaluate(() => window.skyline.timeFrames(30));
  const city = await page.evaluate(() => window.skyline.timeFrames(120));
  console.log(`device pixel ratio ${ratio}: drawn at ${buffer.join(' x ')}, stage frame ${stage.toFixed(1)} ms, ` +
    `city frame ${city.toFixed(1)} ms`);
  await context.close();
}
await browser.close();
server.close();
