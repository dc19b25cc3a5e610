// The page's side of Skyline: starts the program with the page's query as its command line
// (?seed=7&stage=2 is --seed 7 --stage 2; ?drive puts the game under window.skyline.command from
// the start, as --script does) and offers the automation driver:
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

  const status = document.getElementById('status');
  let started;
  let failed;
  const ready = new Promise((resolve, reject) => {
    started = resolve;
    failed = reject;
  });
  const program = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onSkylineReady: () => {
      status.remove();
      started();
    },
    onSkylineFailed: (why) => {
      status.textContent = 'Skyline cannot start: ' + why;
      failed(new Error(why));
    },
    onAbort: (why) => {
      status.textContent = 'Skyline stopped: ' + why;
      failed(new Error(String(why)));
    },
  };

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

  createSkyline(program);
})();
