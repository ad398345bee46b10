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
});
