// The page's side of the browser build, run before the game's main():
// the persistent data folder, the window's size and look, the safe areas,
// and the test hook window.numora.

var Module = typeof Module !== "undefined" ? Module : {};

Module.arguments = Module.arguments || [
  "--window", Math.max(1, Math.round(window.innerWidth)) + "x" + Math.max(1, Math.round(window.innerHeight)),
];

Module.preRun = (Module.preRun || []).concat(function () {
  // The store and the logs live in /data, kept in IndexedDB between visits.
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  ENV.XDG_DATA_HOME = "/data";
  ENV.NUMORA_APPEARANCE = window.matchMedia("(prefers-color-scheme: dark)").matches ? "dark" : "light";
  // The host names the remote configuration in the page (empty: none), relative to the page.
  var remote = document.querySelector('meta[name="numora-remote-config"]');
  if (remote && remote.content) ENV.NUMORA_REMOTE_CONFIG_URL = new URL(remote.content, document.baseURI).href;
  numoraAnalyticsUrl();
  addRunDependency("numora-data");
  FS.syncfs(true, function (error) {
    if (error) console.error("numora: the saved game could not be read", error);
    removeRunDependency("numora-data");
  });
});

// The analytics endpoint the host names in the page, as it names the remote
// configuration (empty or missing: the events stay in the data folder).
function numoraAnalyticsUrl() {
  var analytics = document.querySelector('meta[name="numora-analytics"]');
  if (analytics && analytics.content) ENV.NUMORA_ANALYTICS_URL = new URL(analytics.content, document.baseURI).href;
}

// Copies the data folder to IndexedDB; a copy asked for while one runs
// follows it, so bursts of writes cost at most two copies.
Module.numoraKeepData = (function () {
  var copying = false;
  var again = false;
  function copy() {
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error("numora: the game could not be saved", error);
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    if (copying) again = true;
    else copy();
  };
})();

Module.postRun = (Module.postRun || []).concat(function () {
  var keep = function () { Module.numoraKeepData(); };
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") keep();
  });
  window.addEventListener("pagehide", keep);
});

// The viewport's safe areas (notches, rounded corners), in CSS pixels.
Module.numoraSafeArea = function () {
  var probe = document.getElementById("safe-area");
  if (!probe || !Module._numora_set_safe_area) return;
  var style = getComputedStyle(probe);
  Module._numora_set_safe_area(parseFloat(style.paddingTop) || 0, parseFloat(style.paddingRight) || 0,
                               parseFloat(style.paddingBottom) || 0, parseFloat(style.paddingLeft) || 0);
};
Module.postRun.push(function () {
  numoraWakeFrames();
  Module.numoraSafeArea();
  window.addEventListener("resize", Module.numoraSafeArea);
});

// An idle game looks for work only a few times a second; input, a resize or
// the page shown again wakes it at once.
function numoraWakeFrames() {
  var wake = function () { Module._numora_frames_wake(); };
  ["pointerdown", "pointermove", "pointerup", "touchstart", "touchend", "keydown", "keyup", "wheel",
   "resize"].forEach(function (type) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  });
  document.addEventListener("visibilitychange", wake);
}

// The test hook. `run` answers a promise that settles when the command is done.
(function () {
  var runs = {};
  var nextRun = 1;
  Module.numoraRunSettled = function (id, ok, error) {
    var run = runs[id];
    delete runs[id];
    if (!run) return;
    if (ok) run.resolve();
    else run.reject(new Error(error || "the command failed"));
  };
  function text(pointer) {
    return pointer ? UTF8ToString(pointer) : null;
  }
  function withName(name, fn) {
    var bytes = stringToNewUTF8(String(name));
    try { return fn(bytes); } finally { _free(bytes); }
  }
  window.numora = {
    get ready() {
      return Module.numoraStarted === true && this.rectOf("LevelScreen") !== null;
    },
    dumpUi: function () {
      var dump = Module.numoraStarted ? text(Module._numora_dump_ui()) : null;
      return dump ? JSON.parse(dump) : null;
    },
    rectOf: function (name) {
      if (!Module.numoraStarted) return null;
      return JSON.parse(withName(name, function (bytes) { return text(Module._numora_rect_of(bytes)); }));
    },
    run: function (line) {
      return new Promise(function (resolve, reject) {
        var id = nextRun++;
        runs[id] = { resolve: resolve, reject: reject };
        withName(line, function (bytes) { Module._numora_run(id, bytes); });
      });
    },
  };
})();
Module.postRun.push(function () { Module.numoraStarted = true; });
