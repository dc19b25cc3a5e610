// Two tabs of the game on one browser profile share one stored progress (IndexedDB) but each plays
// from a copy in its own memory. The first tab holds the store's Web Lock for its life and is the
// only one that writes; a second plays read-only and says so once. A save writes the game's own
// files and deletes nothing, so a file the game did not write (another build's, say) stays.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { startServer } from '../../scripts/serve_web.mjs';
import { closeTheRules, launchBrowser, openPage, playLines, run, scriptLines, webDir } from './page_support.mjs';

let server;
let url;
let browser;

before(async () => {
  ({ server, url } = await startServer(webDir));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The stored folder's entries as IDBFS keeps them: path -> text.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persist');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = {};
      const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const entry = cursor.result;
        if (!entry) {
          open.result.close();
          resolve(files);
          return;
        }
        files[entry.key] = entry.value.contents ? new TextDecoder().decode(entry.value.contents) : null;
        entry.continue();
      };
    };
  }));
}

// A file put into the store the way IDBFS puts one, before any tab of the game opens.
async function storeForeignFile(context, name, text) {
  const page = await context.newPage();
  await page.goto(url + 'manifest.webmanifest');
  await page.evaluate((path, contents) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persist', 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put(
        { timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(contents) }, path);
      transaction.oncomplete = () => {
        open.result.close();
        resolve();
      };
    };
  }), '/persist/' + name, text);
  await page.close();
}

const hideTab = (page) => page.evaluate(() => {
  // What the browser says of a tab sent to the background: the page saves what it holds.
  Object.defineProperty(document, 'hidden', { value: true, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
});

const noticeOf = (page) => page.$eval('#notice', (e) => (e.hidden ? '' : e.textContent)).catch(() => '');

test('a city solved in the first tab survives the second tab\'s saves, and so does a file the game did not write', async () => {
  const context = await browser.createBrowserContext();
  await storeForeignFile(context, 'notes-of-another-build.txt', 'kept');

  const first = await openPage(browser, url, '?drive&seed=7', { context });
  const second = await openPage(browser, url, '?drive', { context });
  assert.equal(await noticeOf(first.page), '', 'the first tab keeps the progress and says nothing');
  assert.match(await noticeOf(second.page), /open in another tab.*only that tab keeps your progress/);
  const held = await first.page.evaluate(async () => (await navigator.locks.query()).held.map((lock) => lock.name));
  assert.deepEqual(held, ['skyline-store']);

  // The first tab solves stage 0; its city and the unlock are stored.
  for (const result of await playLines(first.page, scriptLines('first_stage.txt'))) {
    assert.equal(JSON.parse(result).ok, true, result);
  }
  await first.page.evaluate(() => window.skyline.stored());

  // The second tab, opened before the solve, switches vibration off (saved at once, were it the
  // keeper) and goes to the background (saved again): neither may reach the store.
  for (const line of [...closeTheRules, '{"do":"click","field":"BaseUI._settingBtn"}',
    '{"do":"click","field":"SettingWindow._vibrateToggle"}', '{"do":"expect","path":"prefs.vibrate","equals":0}']) {
    assert.equal((await run(second.page, line)).ok, true, line);
  }
  await hideTab(second.page);
  await hideTab(first.page);
  await first.page.evaluate(() => window.skyline.stored());
  await second.page.evaluate(() => window.skyline.stored());

  const files = await storedFiles(first.page);
  assert.equal(files['/persist/notes-of-another-build.txt'], 'kept', 'a file the game did not write stays');
  assert.match(files['/persist/events.jsonl'] || '', /"level_completed", "level": 0/);
  const prefs = JSON.parse(files['/persist/prefs.json']).entries;
  assert.equal(prefs.UnLockedStage.value, 1);
  assert.equal(prefs['0'].value.split('|').length, 9, 'the nine buildings of the solved city');
  assert.notEqual(prefs.vibrate?.value, 0, 'the second tab saved nothing');
  assert.deepEqual([...first.problems, ...second.problems], []);

  // Once the first tab is gone, the next tab opened keeps the progress, and finds the city.
  await first.page.close();
  const third = await openPage(browser, url, '?drive', { context });
  assert.equal(await noticeOf(third.page), '');
  const kept = (await run(third.page, '{"do":"state"}')).state.prefs;
  assert.equal(kept.UnLockedStage, 1);
  assert.equal(kept.cities['0'].split('|').length, 9);
  await context.close();
});
