// The page as an installable web app: its manifest and icons (painted by the game's content at build
// time), its colours and words, and the service worker that lets a second visit start with no
// network at all and a new build take over on the next start.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startServer } from '../../scripts/serve_web.mjs';
import { decodePng, pixelAt } from './png.mjs';
import { launchBrowser, openPage, webDir } from './page_support.mjs';

// The Classic theme's sky, the first stage's: the colour the game opens under.
const firstSky = '#8FD3F4';

let browser;
let scratch;

before(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'skyline-install-'));
});

after(async () => {
  await browser?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// A copy of the page of its own, served on a port of its own, so the test may take it down.
async function servedCopy(name) {
  const dir = join(scratch, name);
  cpSync(webDir, dir, { recursive: true });
  const { server, url } = await startServer(dir);
  const stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { dir, url, stop };
}

// The registration is ready as soon as its worker is active, which may still be activating: the
// worker controls the page's fetches only once it is activated.
const serviceWorkerReady = (page) => page.evaluate(async () => {
  const { active } = await navigator.serviceWorker.ready;
  if (active.state === 'activating') {
    await new Promise((resolve) => active.addEventListener('statechange', resolve, { once: true }));
  }
  return active.state;
});

describe('an installable web app', () => {
  let served;
  before(async () => {
    served = await servedCopy('installable');
  });
  after(async () => served?.stop());

  test('has a manifest, icons and colours Chromium takes for an app, from the first theme\'s sky', async () => {
    // Not in a private context of its own: Chromium offers no app to install there.
    const { page, problems } = await openPage(browser, served.url, '', { context: browser.defaultBrowserContext() });
    await serviceWorkerReady(page);
    const head = await page.evaluate(() => ({
      theme: document.querySelector('meta[name=theme-color]')?.content,
      description: document.querySelector('meta[name=description]')?.content,
      icon: document.querySelector('link[rel=icon]')?.href,
      touchIcon: document.querySelector('link[rel=apple-touch-icon]')?.href,
    }));
    const cdp = await page.createCDPSession();
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    // What Chromium itself asks of an app it offers to install (a manifest, icons, a worker with a fetch handler).
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.close();

    assert.equal(manifest.name, 'Skyline');
    assert.equal(manifest.short_name, 'Skyline');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(manifest.description.length > 20, manifest.description);
    assert.equal(head.description, manifest.description);
    assert.equal(manifest.theme_color, firstSky);
    assert.equal(manifest.background_color, firstSky);
    assert.equal(head.theme, firstSky);

    const png = async (address) => decodePng(Buffer.from(await (await fetch(new URL(address, served.url))).arrayBuffer()));
    const corner = (image) => pixelAt(image, 0, 0)[3];
    const icons = new Map(manifest.icons.map((icon) => [`${icon.sizes} ${icon.purpose}`, icon.src]));
    for (const [key, side, cornerAlpha] of [['192x192 any', 192, 0], ['512x512 any', 512, 0],
      ['512x512 maskable', 512, 255]]) {
      assert.ok(icons.has(key), `an icon of ${key}`);
      const image = await png(icons.get(key));
      assert.deepEqual([image.width, image.height], [side, side], key);
      assert.equal(corner(image), cornerAlpha, `${key}: the corner is ${cornerAlpha ? 'opaque' : 'see-through'}`);
    }
    const favicon = await png(head.icon);
    assert.deepEqual([favicon.width, favicon.height], [48, 48]);
    const touchIcon = await png(head.touchIcon);
    assert.deepEqual([touchIcon.width, touchIcon.height, corner(touchIcon)], [180, 180, 255]);
    // Painted from the theme: the sky over the blocks, near the top of the maskable icon.
    const maskable = await png(icons.get('512x512 maskable'));
    const sky = pixelAt(maskable, 256, 12);
    assert.ok(Math.abs(sky[2] - 0xf4) < 12 && sky[2] > sky[0], `the maskable icon's sky is ${sky}`);
    assert.deepEqual(problems, []);
  });
});

describe('the service worker', () => {
  test('a second visit starts with the network off', async (t) => {
    const served = await servedCopy('offline');
    const context = await browser.createBrowserContext();
    t.after(async () => {
      await context.close();
      await served.stop();
    });
    const first = await openPage(browser, served.url, '?drive', { context });
    assert.equal(await serviceWorkerReady(first.page), 'activated');
    await first.page.close();
    await served.stop();

    const second = await openPage(browser, served.url, '?drive', { context });
    await second.page.evaluate(() => window.skyline.command('{"do":"wait","seconds":1}'));
    const played = JSON.parse(await second.page.evaluate(() =>
      window.skyline.command('{"do":"expect","path":"scene","equals":"Game"}')));
    assert.equal(played.ok, true, 'the game stands, from the cache');
    assert.deepEqual(second.problems, []);
  });

  test('a new build takes over on the next start, and the old one\'s cache goes', async () => {
    const served = await servedCopy('rebuilt');
    const context = await browser.createBrowserContext();
    const first = await openPage(browser, served.url, '', { context });
    await serviceWorkerReady(first.page);
    const oldBuild = await first.page.evaluate(() => document.documentElement.dataset.build);
    await first.page.close();

    // A new build on the server: every file that names the build names another one.
    const newBuild = 'f'.repeat(16);
    for (const name of ['index.html', 'sw.js']) {
      const file = join(served.dir, name);
      writeFileSync(file, readFileSync(file, 'utf8').replaceAll(oldBuild, newBuild));
    }
    const second = await openPage(browser, served.url, '', { context });
    assert.equal(await second.page.evaluate(() => document.documentElement.dataset.build), newBuild);
    // The new worker installs, takes over and drops the old build's cache.
    const caches = await second.page.evaluate(async (wanted) => {
      for (let tries = 0; tries < 100; ++tries) {
        const names = await window.caches.keys();
        if (names.length === 1 && names[0] === wanted) return names;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return window.caches.keys();
    }, 'skyline-' + newBuild);
    assert.deepEqual(caches, ['skyline-' + newBuild]);
    assert.deepEqual([...first.problems, ...second.problems], []);
    await context.close();
    await served.stop();
  });
});
