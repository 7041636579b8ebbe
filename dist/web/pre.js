// Runs before the game's main(): puts the player's data folder on the browser's persistent
// storage and reads it back, keeps the browser's back button for the game, and notes the first
// gesture (sound may only start after one).
(function () {
  // The game's worker threads load this script too; the page's part is for the page alone.
  if (typeof document === 'undefined') return;
  var storage = {
    ready: false,
    syncing: false,
    again: false,
    scheduled: false,
    syncs: 0,
    failures: 0,
    requestedAt: 0,      // when the oldest request still waiting for its sync came
    slowestSyncMs: 0,    // the longest a request has waited for its sync to finish
    lastSyncMs: 0,       // and the last one
  };
  Module.hexfitStorage = storage;

  function runSync() {
    storage.scheduled = false;
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    storage.syncing = true;
    var asked = storage.requestedAt;
    storage.requestedAt = 0;
    FS.syncfs(false, function (error) {
      storage.syncing = false;
      if (asked) {
        storage.lastSyncMs = performance.now() - asked;
        storage.slowestSyncMs = Math.max(storage.slowestSyncMs, storage.lastSyncMs);
      }
      if (error) {
        storage.failures++;
        console.warn('hexfit: progress could not be written to the browser\'s storage: ' + error);
      } else {
        storage.syncs++;
      }
      if (storage.again) {
        storage.again = false;
        runSync();
      }
    });
  }
  // Several commits in one frame, or while a sync runs, share one sync; none waits longer than
  // the frame it came in plus the sync before it.
  storage.requestSync = function () {
    if (!storage.ready) return;
    if (!storage.requestedAt) storage.requestedAt = performance.now();
    if (storage.scheduled) return;
    storage.scheduled = true;
    setTimeout(runSync, 0);
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/data');
    var refused = function (why) {
      storage.ready = false;
      console.warn('hexfit: the browser keeps no data for this page (' + why +
                   '); progress is not saved');
      removeRunDependency('hexfit-storage');
    };
    addRunDependency('hexfit-storage');
    try {
      if (typeof indexedDB === 'undefined' || indexedDB === null) throw 'no IndexedDB';
      FS.mount(IDBFS, {}, '/data');
      FS.syncfs(true, function (error) {
        if (error) {
          // What a refused store left mounted is memory only; unmount it so nothing pretends.
          try { FS.unmount('/data'); } catch (e) {}
          refused(error);
          return;
        }
        storage.ready = true;
        removeRunDependency('hexfit-storage');
        // What the game's workers write there (downloaded pictures, the drawn image set) needs
        // no commit to follow it: it reaches the storage within ten seconds anyway.
        setInterval(runSync, 10000);
      });
    } catch (e) {
      refused(e);
    }
    // A page that is hidden or closed may never run another frame: whatever is pending goes now.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && storage.ready) runSync();
    });
    window.addEventListener('pagehide', function () { if (storage.ready) runSync(); });
  });

  // The browser's back button is the game's back key: one history entry of our own stays on
  // top, and stepping off it counts as a press and puts it back.
  var back = { backPresses: 0, leaving: false };
  Module.hexfitHistory = back;
  if (window.history && window.history.pushState) {
    window.history.replaceState({ hexfit: 'base' }, '');
    window.history.pushState({ hexfit: 'top' }, '');
    window.addEventListener('popstate', function () {
      if (back.leaving) {
        window.history.back();
        return;
      }
      back.backPresses++;
      window.history.pushState({ hexfit: 'top' }, '');
    });
  }
  back.leave = function () {
    back.leaving = true;
    window.history.back();
  };

  var allow = function () {
    Module.hexfitSoundAllowed = true;
    // SDL's audio context waits, suspended, for a gesture like this one.
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.resume) sdl.audioContext.resume();
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, allow, { capture: true });
  });

  // Tests (and only code running in the page, never an address) may hand the game its command
  // line and files to read, such as a simulated device's profile.
  if (window.hexfitArguments) Module.arguments = window.hexfitArguments;
  if (window.hexfitFiles) {
    Module.preRun.push(function () {
      Object.keys(window.hexfitFiles).forEach(function (name) {
        FS.mkdirTree(name.substring(0, name.lastIndexOf('/')) || '/');
        FS.writeFile(name, window.hexfitFiles[name]);
      });
    });
  }
})();
