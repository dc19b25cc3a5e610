// What a first visit downloads: within 600 KB as the server sends it, made of the files the page
// reads and nothing else, the font cut down to exactly the characters the game can draw, no path of
// the machine that built it, and a loading line that counts up in per cent.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startServer } from '../../scripts/serve_web.mjs';
import { launchBrowser, openPage, root, webDir } from './page_support.mjs';

const firstVisitBudget = 600 * 1024;

let browser;
let scratch;

before(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'skyline-download-'));
});

after(async () => {
  await browser?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// The files packed into skyline.data, as the program's loader lists them.
function packedFiles() {
  const loader = readFileSync(join(webDir, 'skyline.js'), 'utf8');
  return [...loader.matchAll(/"filename":\s*"([^"]+)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)/g)]
    .map(([, name, start, end]) => ({ name, start: Number(start), end: Number(end) }));
}

test('a first visit, the service worker\'s copy included, is within 600 KB', async () => {
  const { server, url, sent } = await startServer(webDir);
  try {
    const { page, context, problems } = await openPage(browser, url, '');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.close();
    const total = [...sent.values()].reduce((sum, bytes) => sum + bytes, 0);
    console.log(`# a first visit downloads ${total} bytes: ` +
      [...sent].map(([path, bytes]) => `${path} ${bytes}`).join(', '));
    assert.ok(total <= firstVisitBudget, `${total} bytes`);
    assert.ok(sent.get('/skyline.wasm') > 0, 'the server\'s count saw the program');
    assert.deepEqual(problems, []);
  } finally {
    server.close();
  }
});

test('the page ships only what it reads, and no path of the machine that built it', () => {
  assert.deepEqual(readdirSync(webDir).sort(), ['apple-touch-icon.png', 'favicon.png', 'icon-192.png',
    'icon-512.png', 'icon-maskable-512.png', 'index.html', 'manifest.webmanifest', 'page.js', 'skyline.data',
    'skyline.js', 'skyline.wasm', 'sw.js']);
  assert.deepEqual(packedFiles().map((file) => file.name).sort(),
    ['/data/Config/json/tbstage.json', '/fonts/DejaVuSans.ttf']);
  const checkout = root.replace(/\/$/, '');
  for (const name of readdirSync(webDir)) {
    const bytes = readFileSync(join(webDir, name));
    assert.equal(bytes.indexOf(checkout), -1, `${name} names ${checkout}`);
  }
});

test('the font holds exactly the characters the text atlas draws that the full font has', () => {
  const font = packedFiles().find((file) => file.name === '/fonts/DejaVuSans.ttf');
  const cut = join(scratch, 'shipped.ttf');
  writeFileSync(cut, readFileSync(join(webDir, 'skyline.data')).subarray(font.start, font.end));
  const ranges = [...readFileSync(join(root, 'engine/backend/window/glyph_ranges.h'), 'utf8')
    .matchAll(/\{0x([0-9A-Fa-f]+), (\d+)\}/g)].map(([, first, count]) => [parseInt(first, 16), Number(count)]);
  assert.ok(ranges.length > 5, 'the atlas\'s ranges were read');
  // The characters a font maps, as fontTools (the tool that cut it) reads them.
  const characters = (file) => {
    const cmap = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', file], { encoding: 'utf8', maxBuffer: 1 << 26 });
    return [...new Set([...cmap.matchAll(/code="0x([0-9a-f]+)"/g)].map(([, code]) => parseInt(code, 16)))]
      .sort((a, b) => a - b);
  };
  const drawn = (code) => ranges.some(([first, count]) => code >= first && code < first + count);
  const full = characters('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf').filter(drawn);
  assert.deepEqual(characters(cut), full);
  assert.ok(font.end - font.start < 80 * 1024, `the font is ${font.end - font.start} bytes`);
});

test('the loading line counts up in per cent to 100', async () => {
  const { server, url } = await startServer(webDir);
  try {
    const { page, context, problems } = await openPage(browser, url, '', {
      before: (p) => p.evaluateOnNewDocument(() => {
        window.loadingLines = [];
        document.addEventListener('DOMContentLoaded', () => {
          const status = document.getElementById('status');
          window.loadingLines.push(status.textContent);
          new MutationObserver(() => window.loadingLines.push(status.textContent))
            .observe(status, { childList: true, characterData: true, subtree: true });
        });
      }),
    });
    const lines = await page.evaluate(() => window.loadingLines);
    await context.close();
    const percents = lines.map((line) => /^Loading Skyline… (\d+)%$/.exec(line)?.[1]).filter(Boolean).map(Number);
    assert.ok(percents.length >= 2, JSON.stringify(lines));
    assert.equal(percents.at(-1), 100);
    assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'never backwards');
    assert.deepEqual(problems, []);
  } finally {
    server.close();
  }
});
