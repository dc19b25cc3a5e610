// What the browser tests share: the system Chromium as they start it, a page of the game in a
// browser context of its own, and the driver's commands.
//
// Needs: build/web/ (scripts/web), CHROMIUM (default /usr/bin/chromium).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = fileURLToPath(new URL('../..', import.meta.url));
export const webDir = process.env.SKYLINE_WEB_DIR || join(root, 'build/web');
export const scriptDir = join(root, 'tests/web/scripts');

// A phone in portrait: 540 x 1170 CSS pixels at ratio 2, the headless world's 1080 x 2340.
export const phone = { width: 540, height: 1170, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// The browser runs as root here, where its sandbox cannot start.
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;

// WebGL 2 through SwiftShader unless `args` say otherwise.
export function launchBrowser(args = []) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...(asRoot ? ['--no-sandbox'] : []), '--use-gl=angle', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--mute-audio', ...args],
  });
}

// A page of the game, in a browser context of its own (its own IndexedDB) unless one is given;
// `before` runs on the page before it is opened (to watch it, or to change what the browser offers).
export async function openPage(browser, url, query = '?drive', { context = null, viewport = phone, before } = {}) {
  const owner = context || (await browser.createBrowserContext());
  const page = await owner.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.setViewport(viewport);
  if (before) await before(page);
  const started = Date.now();
  await page.goto(url + query, { waitUntil: 'load' });
  await page.evaluate(() => window.skyline.ready);
  return { page, context: owner, problems, readyMs: Date.now() - started };
}

export const command = (page, line) => page.evaluate((l) => window.skyline.command(l), line);
export const run = async (page, line) => JSON.parse(await command(page, line));

export async function playLines(page, lines) {
  const results = [];
  for (const line of lines) {
    const result = await command(page, line);
    if (result !== null) results.push(result);
  }
  return results;
}

// The first play's rules window closed, as a player would.
export const closeTheRules = ['{"do":"wait","seconds":1}', '{"do":"close_window","name":"HelpWindow"}',
  '{"do":"wait","seconds":0.5}'];

export const scriptLines = (name) => readFileSync(join(scriptDir, name), 'utf8').replace(/\n$/, '').split('\n');
