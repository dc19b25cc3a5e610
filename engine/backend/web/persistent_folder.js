// Runs before the program: the folder the web backend keeps progress in (kPersistentFolder) is an
// IndexedDB file system, read back into memory before main starts, so the first read of the
// preference store sees what an earlier visit saved. Without IndexedDB (a private window that
// refuses it) the folder stays in memory for the visit, with one error line.
//
// Every tab of the page reads the folder into memory of its own, so only one may write it back:
// before reading, a tab asks for the Web Lock "skyline-store" and, when no other tab has it, holds
// it for its life (Module.skylineStore.held). A tab that finds it taken plays read-only. A browser
// without Web Locks cannot tell its tabs apart; the tab then writes as a lone tab would, with one
// warning line.
(function () {
  const folder = '/persist';
  const lockName = 'skyline-store';
  const store = (Module['skylineStore'] = { held: null });

  const readFolder = function (done) {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('STORAGE: stored progress could not be read from IndexedDB: ' + error);
      }
      done();
    });
  };

  const takeTabLock = function (done) {
    if (!navigator.locks || typeof navigator.locks.request !== 'function') {
      console.warn('STORAGE: this browser has no Web Locks, so two tabs of Skyline cannot tell which ' +
        'one keeps the progress; this one does');
      store.held = true;
      done();
      return;
    }
    navigator.locks
      .request(lockName, { ifAvailable: true }, function (lock) {
        store.held = lock !== null;
        done();
        // Held until the page goes: the request's promise never settles while it lives.
        return lock ? new Promise(function () {}) : undefined;
      })
      .catch(function (error) {
        console.warn('STORAGE: the tab lock could not be asked for (' + error + '); this tab keeps the progress');
        if (store.held === null) {
          store.held = true;
          done();
        }
      });
  };

  const start = function () {
    addRunDependency('skyline-persistent-folder');
    takeTabLock(function () {
      readFolder(function () {
        removeRunDependency('skyline-persistent-folder');
      });
    });
  };
  if (!Module['preRun']) {
    Module['preRun'] = [];
  } else if (typeof Module['preRun'] === 'function') {
    Module['preRun'] = [Module['preRun']];
  }
  Module['preRun'].push(start);
})();
