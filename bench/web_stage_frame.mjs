// The browser's side of the closing measurements, in headless Chromium on SwiftShader:
//   - the download: what the page fetches, gzip-compressed as the server sends it;
//   - page load to a playable board: from navigation to the first drawn frame of the play scene;
//   - a stage's frame: the first stage played to its city (the browser tests' script), then frames
//     stepped and drawn at 1080 x 2340, each finished before the next (bench_window_stage_frame
//     is the window's side).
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
  console.log(`${name.padEnd(14)} ${String(bytes.length).padStart(9)} bytes, ${String(packed).padStart(9)} gzipped`);
}
console.log(`download, gzipped: ${(total / 1048576).toFixed(2)} MiB`);

const { server, url } = await startServer(webDir);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
const phone = { width: 540, height: 1170, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const loads = [];
let frame = 0;
for (let run = 0; run < runs; ++run) {
  const context = await browser.createBrowserContext(); // nothing cached from the run before
  const page = await context.newPage();
  await page.setViewport(phone);
  const started = Date.now();
  await page.goto(url + '?drive&seed=7', { waitUntil: 'load' });
  await page.evaluate(() => window.skyline.ready);
  // Frame by frame, as the real-time page would step them, until the play scene stands.
  for (;;) {
    const result = JSON.parse(await page.evaluate(() =>
      window.skyline.command('{"do":"frames","count":1}').then(() =>
        window.skyline.command('{"do":"expect","path":"scene","equals":"Game"}'))));
    if (result.ok) break;
  }
  await page.evaluate(() => window.skyline.timeFrames(1)); // drawn and finished
  loads.push(Date.now() - started);
  if (run === 0) {
    const lines = readFileSync(join(root, 'tests/web/scripts/first_stage.txt'), 'utf8').split('\n');
    for (const line of lines) await page.evaluate((l) => window.skyline.command(l), line);
    await page.evaluate(() => window.skyline.timeFrames(30)); // warmed up
    frame = await page.evaluate(() => window.skyline.timeFrames(120));
  }
  await context.close();
}
await browser.close();
server.close();
loads.sort((a, b) => a - b);
console.log(`page load to a playable board: median ${loads[loads.length >> 1]} ms (of ${loads.join(', ')})`);
console.log(`the first stage's city frame at 1080 x 2340: ${frame.toFixed(1)} ms`);
