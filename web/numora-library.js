// The JavaScript the browser build's C++ calls (declared extern "C" in the
// *Web.cpp files of src/platform). Kept here, not in EM_JS blocks, so the
// C++ formatter never touches JavaScript.
addToLibrary({
  // UrlOpenerWeb.cpp: a mail link goes to the page itself, so the browser hands
  // it to the mail program without an empty tab; a web link opens a new tab.
  numora_open_link: function (url) {
    var link = UTF8ToString(url);
    if (/^mailto:/i.test(link)) {
      window.location.href = link;
      return 1;
    }
    // With "noopener" window.open answers null even when the tab opened.
    window.open(link, "_blank", "noopener");
    return 1;
  },

  // ConnectivityWeb.cpp and ConnectivityMonitorWeb.cpp: the game's online
  // state, and word of each change (to numora_set_online). The browser's
  // online and offline events set it, and so does every fetch (UrlFetcherWeb.cpp):
  // one that reached a server means online, one that reached none offline
  // until the next that does or the next online event.
  $numoraOnline: {
    watched: false,
    online: null,
    set: function (online) {
      if (numoraOnline.online === online) return;
      numoraOnline.online = online;
      if (numoraOnline.watched) Module._numora_set_online(online ? 1 : 0);
    },
    now: function () {
      return numoraOnline.online === null ? navigator.onLine : numoraOnline.online;
    },
  },
  numora_navigator_online__deps: ["$numoraOnline"],
  numora_navigator_online: function () {
    return numoraOnline.now() ? 1 : 0;
  },
  numora_watch_online__deps: ["$numoraOnline"],
  numora_watch_online: function () {
    if (!numoraOnline.watched) {
      numoraOnline.online = numoraOnline.now();
      numoraOnline.watched = true;
      window.addEventListener("online", function () { numoraOnline.set(true); });
      window.addEventListener("offline", function () { numoraOnline.set(false); });
    }
    return numoraOnline.now() ? 1 : 0;
  },
  numora_fetch_reached__deps: ["$numoraOnline"],
  numora_fetch_reached: function (reached) {
    numoraOnline.set(reached === 1);
  },

  // DataDirectoryWeb.cpp: copy the data folder to IndexedDB (numora-pre.js batches the copies).
  numora_keep_data: function () {
    Module.numoraKeepData();
  },

  // PageHookWeb.cpp: settles the page's promise for run number `id`.
  numora_run_settled: function (id, ok, error) {
    Module.numoraRunSettled(id, ok === 1, UTF8ToString(error));
  },

  // ShareServiceWeb.cpp: the device's share sheet where it has one, else the
  // clipboard. numora_share_settled hears 0 (shared), 1 (copied) or 2 (failed).
  numora_share: function (id, text) {
    var line = UTF8ToString(text);
    var settle = function (outcome) {
      Module._numora_share_settled(id, outcome);
      Module._numora_frames_wake();
    };
    var copy = function () {
      if (!navigator.clipboard || !navigator.clipboard.writeText) return settle(2);
      navigator.clipboard.writeText(line).then(function () { settle(1); }, function () { settle(2); });
    };
    if (!navigator.share) return copy();
    // A player who closes the sheet chose not to share; a sheet that cannot open falls back to copying.
    navigator.share({ text: line }).then(function () { settle(0); }, function (error) {
      if (error && error.name === "AbortError") settle(2);
      else copy();
    });
  },
  numora_page_address__deps: ["$stringToNewUTF8"],
  numora_page_address: function () {
    return stringToNewUTF8(window.location.href.split("#")[0]);
  },

  // PageLevelLinkWeb.cpp: the code in an address "#/level/CODE", now and on each change.
  numora_watch_level_link__deps: ["$stringToNewUTF8"],
  numora_watch_level_link: function () {
    var open = function () {
      var found = /^#\/level\/(.*)$/.exec(window.location.hash);
      if (!found) return;
      var code = found[1];
      try { code = decodeURIComponent(code); } catch (malformed) { /* the code as written: a bad one is refused */ }
      var bytes = stringToNewUTF8(code);
      try { Module._numora_level_link(bytes); } finally { _free(bytes); }
      Module._numora_frames_wake();
    };
    window.addEventListener("hashchange", open);
    open();
  },

  // PageAccessibilityWeb.cpp: a line for the screen reader, as a new paragraph
  // of the polite live region (readers speak additions in order); the last few stay.
  numora_announce: function (text) {
    var region = document.getElementById("announcer");
    if (!region) return;
    var line = document.createElement("p");
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    while (region.childNodes.length > 3) region.removeChild(region.firstChild);
  },
  numora_prefers_reduced_motion: function () {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
  },
});
