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

  // ConnectivityWeb.cpp and ConnectivityMonitorWeb.cpp: the browser's online
  // state, and word of each change (to numora_set_online).
  numora_navigator_online: function () {
    return navigator.onLine ? 1 : 0;
  },
  numora_watch_online: function () {
    if (!Module.numoraOnlineWatched) {
      Module.numoraOnlineWatched = true;
      var tell = function () { Module._numora_set_online(navigator.onLine ? 1 : 0); };
      window.addEventListener("online", tell);
      window.addEventListener("offline", tell);
    }
    return navigator.onLine ? 1 : 0;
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
