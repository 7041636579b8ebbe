// What the game's web front end asks of the page (platform/web/web_page.h declares these). All of
// them run on the page's main thread, where the game's frames run too.
mergeInto(LibraryManager.library, {
  // SDL's browser audio and callbacks call these helpers of Emscripten's by name, so they must
  // be in the page although nothing of ours calls them.
  hexfit_storage_ready__deps: ['$autoResumeAudioContext', '$dynCall'],
  // 1 when the player's data folder (/data) was mounted on the browser's persistent storage and
  // read back before the game started (pre.js), 0 when the browser refused it.
  hexfit_storage_ready: function () {
    return Module.hexfitStorage && Module.hexfitStorage.ready ? 1 : 0;
  },
  // Writes what changed in /data to the browser's storage soon: at the latest when the frame
  // that asked has ended. Requests that come while one sync runs share the next one.
  hexfit_request_sync: function () {
    if (Module.hexfitStorage) Module.hexfitStorage.requestSync();
  },
  hexfit_open_address: function (address) {
    var url = UTF8ToString(address);
    // A new tab that cannot reach back into the game's page.
    var opened = window.open(url, '_blank', 'noopener,noreferrer');
    return opened === null ? 0 : 1;
  },
  // Leaves the page the way the browser's back button would (the player chose to leave).
  hexfit_leave_page: function () {
    if (Module.hexfitHistory) Module.hexfitHistory.leave();
  },
  // Back presses since the last call: the browser's back button (a history step) as well.
  hexfit_take_back_presses: function () {
    var h = Module.hexfitHistory;
    if (!h) return 0;
    var n = h.backPresses;
    h.backPresses = 0;
    return n;
  },
  // CSS pixels of the page's stage and the device's pixels per CSS pixel.
  hexfit_stage_size: function (width, height, ratio) {
    var stage = document.getElementById('stage');
    var w = stage ? stage.clientWidth : window.innerWidth;
    var h = stage ? stage.clientHeight : window.innerHeight;
    HEAPF64[width >> 3] = w;
    HEAPF64[height >> 3] = h;
    HEAPF64[ratio >> 3] = window.devicePixelRatio || 1;
  },
  // The loading text goes once the first frame is on the canvas.
  hexfit_page_started: function () {
    if (Module.hexfitStarted) Module.hexfitStarted();
  },
  // A gesture has let sound start (browsers keep it off until the first tap or key).
  hexfit_sound_allowed: function () {
    return Module.hexfitSoundAllowed ? 1 : 0;
  },
});
mergeInto(LibraryManager.library, {
  // A script given to the game has ended; tests wait for this.
  hexfit_script_ended: function (failed, message) {
    Module.hexfitScript = { failed: failed !== 0, message: UTF8ToString(message) };
    console.log('hexfit: script ' + (failed ? 'failed: ' + Module.hexfitScript.message : 'finished'));
  },
});
