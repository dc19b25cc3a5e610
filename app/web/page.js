// The page's side of Skyline: downloads the program with the loading line counting in per cent,
// starts it with the page's query as its command line (?seed=7&stage=2 is --seed 7 --stage 2;
// ?drive puts the game under window.skyline.command from the start, as --script does), says once
// when another tab keeps the progress, installs the service worker that lets the next visit start
// with no network, and offers the automation driver:
//   window.skyline.ready          resolves once the first scene stands, rejects if the game cannot start
//   window.skyline.command(line)  one script line; resolves to its JSON result line (null for a
//                                 blank line or a comment); commands run in the order given
//   window.skyline.stored()       resolves once the progress saved so far is in IndexedDB
//   window.skyline.timeFrames(n)  steps and draws n frames; resolves to the milliseconds of one
(function () {
  'use strict';
  const args = [];
  for (const [name, value] of new URLSearchParams(window.location.search)) {
    if (name === 'drive') {
      args.push('--script', 'window.skyline.command');
    } else {
      args.push('--' + name);
      if (value !== '') {
        args.push(value);
      }
    }
  }

  // Every file of the program carries the build's version, so that no cache hands out another
  // build's half.
  const build = document.documentElement.dataset.build || '';
  const versioned = (name) => (build ? name + '?v=' + build : name);

  const status = document.getElementById('status');
  // A problem after the game stood brings the line back, over the game.
  const say = (text) => {
    if (!status.isConnected) {
      document.body.appendChild(status);
    }
    status.textContent = text;
  };
  let standing = false;
  let started;
  let failed;
  const ready = new Promise((resolve, reject) => {
    started = resolve;
    failed = reject;
  });

  const notice = document.getElementById('notice');
  const sayOnce = (text) => {
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(() => notice.classList.add('gone'), 7000);
    setTimeout(() => notice.remove(), 8000);
  };

  const program = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onSkylineReady: () => {
      standing = true;
      status.remove();
      started();
      if (program.skylineStore && program.skylineStore.held === false) {
        sayOnce('Skyline is open in another tab. You can play here, but only that tab keeps your progress.');
      }
      keepForOffline();
    },
    onSkylineFailed: (why) => {
      say(standing ? 'Skyline stopped: ' + why + '.' : 'Skyline cannot start: ' + why + '.');
      failed(new Error(why));
    },
    onAbort: (why) => {
      say('Skyline stopped: ' + why);
      failed(new Error(String(why)));
    },
  };

  function keepForOffline() {
    if (!build || !('serviceWorker' in navigator)) {
      return;
    }
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('PAGE: the service worker was not installed, so the next visit needs the network: ' + error);
    });
  }

  // The two big downloads, counted as they arrive (the sizes are the build's own).
  const sizes = JSON.parse(status.dataset.sizes || '{}');
  const total = Object.values(sizes).reduce((sum, bytes) => sum + bytes, 0);
  const arrived = {};
  const showProgress = () => {
    if (!total) {
      return;
    }
    const bytes = Object.values(arrived).reduce((sum, count) => sum + count, 0);
    status.textContent = 'Loading Skyline… ' + Math.min(100, Math.floor((100 * bytes) / total)) + '%';
  };
  async function download(name) {
    const response = await fetch(versioned(name));
    if (!response.ok) {
      throw new Error(name + ' answered ' + response.status + ' ' + response.statusText);
    }
    if (!response.body || !total) {
      return response.arrayBuffer();
    }
    const reader = response.body.getReader();
    const chunks = [];
    arrived[name] = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        break;
      }
      chunks.push(value);
      arrived[name] += value.length;
      showProgress();
    }
    const bytes = new Uint8Array(arrived[name]);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  let queue = Promise.resolve();
  window.skyline = {
    ready,
    command(line) {
      const run = queue.then(() => ready).then(() => {
        const result = program.ccall('skyline_command', 'string', ['string'], [String(line)]);
        return result === '' ? null : result;
      });
      queue = run.catch(() => {});
      return run;
    },
    timeFrames(count) {
      const run = queue.then(() => ready).then(() =>
        program.ccall('skyline_time_frames', 'number', ['number'], [count]));
      queue = run.catch(() => {});
      return run;
    },
    stored() {
      return new Promise((told) => {
        const sync = program.skylineSync;
        if (sync && sync.running) {
          sync.waiters.push(told);
        } else {
          told();
        }
      });
    },
  };

  showProgress();
  Promise.all([download('skyline.wasm'), download('skyline.data')]).then(
    ([wasm, data]) => {
      program.instantiateWasm = (imports, done) => {
        WebAssembly.instantiate(wasm, imports).then(
          (result) => done(result.instance, result.module),
          (error) => program.onSkylineFailed('this browser cannot run the game\'s program (' + error.message + ')'));
        return {};
      };
      program.getPreloadedPackage = () => data;
      createSkyline(program);
    },
    (error) => program.onSkylineFailed('its files did not arrive (' + error.message + '). Check the connection ' +
      'and reload the page'));
})();
