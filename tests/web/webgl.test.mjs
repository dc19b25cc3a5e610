// A browser that cannot show the game's 3D graphics: one started without WebGL 2, and one that
// loses the context as the game starts. The page says so in a player's words, window.skyline.ready
// rejects, and nothing throws.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { startServer } from '../../scripts/serve_web.mjs';
import { launchBrowser, phone, webDir } from './page_support.mjs';

let server;
let url;

before(async () => {
  ({ server, url } = await startServer(webDir));
});

after(() => server?.close());

// The page opened, and what became of it: ready's outcome, the line on the page, the page errors.
async function outcome(browser, before) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.setViewport(phone);
  if (before) await before(page);
  await page.goto(url, { waitUntil: 'load' });
  const ready = await page.evaluate(() => window.skyline.ready.then(() => 'started', (error) => 'rejected: ' + error.message));
  const status = await page.$eval('#status', (e) => e.textContent).catch(() => null);
  await context.close();
  return { ready, status, problems };
}

test('a browser without WebGL 2 is told so, and the page stops cleanly', async () => {
  const browser = await launchBrowser(['--disable-webgl2']);
  try {
    const { ready, status, problems } = await outcome(browser);
    assert.match(ready, /^rejected: .*WebGL 2/);
    assert.match(status, /^Skyline cannot start: this browser cannot show its 3D graphics \(WebGL 2 is missing or switched off\)/);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('a WebGL context lost as the game starts is told so, and the page stops cleanly', async () => {
  const browser = await launchBrowser();
  try {
    const { ready, status, problems } = await outcome(browser, (page) => page.evaluateOnNewDocument(() => {
      // The context the game asks for is lost at once, as when the GPU process gives up.
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        const context = getContext.call(this, kind, ...rest);
        if (context && kind === 'webgl2') context.getExtension('WEBGL_lose_context')?.loseContext();
        return context;
      };
    }));
    assert.match(ready, /^rejected: .*context was lost/);
    assert.match(status, /^Skyline cannot start: the browser took the game's 3D graphics away .*Reload the page/);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});
