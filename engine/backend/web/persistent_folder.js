// Runs before the program: the folder the web backend keeps progress in (kPersistentFolder) is an
// IndexedDB file system, read back into memory before main starts, so the first read of the
// preference store sees what an earlier visit saved. Without IndexedDB (a private window that
// refuses it) the folder stays in memory for the visit, with one error line.
(function () {
  const folder = '/persist';
  const mountAndRead = function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('skyline-persistent-folder');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('STORAGE: stored progress could not be read from IndexedDB: ' + error);
      }
      removeRunDependency('skyline-persistent-folder');
    });
  };
  if (!Module['preRun']) {
    Module['preRun'] = [];
  } else if (typeof Module['preRun'] === 'function') {
    Module['preRun'] = [Module['preRun']];
  }
  Module['preRun'].push(mountAndRead);
})();
