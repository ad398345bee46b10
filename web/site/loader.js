// Starts the game: one tab at a time, the download with its progress (each
// file tried twice), an error in the page when it cannot start, and the
// service worker that lets the next visit start offline.
(function () {
  "use strict";
  var loading = document.getElementById("loading");
  var bar = document.getElementById("bar");
  var message = document.getElementById("message");
  var canvas = document.getElementById("canvas");

  function say(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  function progress(fraction) {
    var percent = Math.round(Math.min(1, fraction) * 100);
    bar.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", String(percent));
  }

  // The file's bytes, reporting how many have come; a failed try is repeated once.
  function download(url, seen, tries) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ": HTTP " + response.status);
      seen.total(url, Number(response.headers.get("Content-Length")) || 0);
      if (!response.body) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      var length = 0;
      function next() {
        return reader.read().then(function (part) {
          if (part.done) {
            var bytes = new Uint8Array(length);
            var at = 0;
            chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
            return bytes.buffer;
          }
          chunks.push(part.value);
          length += part.value.length;
          seen.got(url, length);
          return next();
        });
      }
      return next();
    }).catch(function (error) {
      if (tries > 1) return download(url, seen, tries - 1);
      throw error;
    });
  }

  function tracker() {
    var totals = {};
    var got = {};
    function show() {
      var total = 0;
      var done = 0;
      Object.keys(totals).forEach(function (url) { total += totals[url]; done += got[url] || 0; });
      if (total > 0) progress(done / total);
    }
    return {
      total: function (url, bytes) { totals[url] = bytes; show(); },
      got: function (url, bytes) { got[url] = bytes; show(); },
    };
  }

  function resumeSoundOnFirstTouch() {
    var resume = function () {
      var audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
      if (audio && audio.state === "suspended") audio.resume();
      if (!audio || audio.state === "running") {
        ["pointerdown", "touchend", "keydown"].forEach(function (type) {
          window.removeEventListener(type, resume, true);
        });
      }
    };
    ["pointerdown", "touchend", "keydown"].forEach(function (type) {
      window.addEventListener(type, resume, true);
    });
  }

  function start() {
    var seen = tracker();
    // Once the service worker holds the site, the game compiles its code as
    // it streams from there, and the browser keeps the compiled code for the
    // next start; the first visit downloads it here, to show the progress.
    var kept = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
    var files = [download("numora.data", seen, 2)];
    if (!kept) files.push(download("numora.wasm", seen, 2));
    Promise.all(files).then(function (files) {
      window.Module = {
        canvas: canvas,
        wasmBinary: files[1],
        getPreloadedPackage: function () { return files[0]; },
        // The game's log lines come on stderr; only its error lines are errors to the page.
        printErr: function (line) {
          (line.indexOf("[error]") >= 0 ? console.error : console.log)(line);
        },
        onAbort: function () { say("The game stopped with an error. Reload the page to start again."); },
        onRuntimeInitialized: function () { loading.hidden = true; canvas.focus(); },
      };
      var script = document.createElement("script");
      script.src = "numora.js";
      script.onerror = function () { say("The game could not be loaded. Check the connection and reload the page."); };
      document.body.appendChild(script);
      resumeSoundOnFirstTouch();
    }).catch(function (error) {
      console.error(error);
      say("The game could not be downloaded. Check the connection and reload the page.");
    });
  }

  if (typeof WebAssembly !== "object") {
    say("This browser cannot run the game (it has no WebAssembly).");
    return;
  }
  window.addEventListener("error", function (event) {
    if (!window.numora || !window.numora.ready) say("The game could not start: " + event.message);
  });

  // A second tab would write over the first one's record: only one plays.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request("numora-game", { ifAvailable: true }, function (lock) {
      if (!lock) {
        say("Numora is open in another tab. Close it there, then reload this page to play here.");
        return undefined;
      }
      start();
      return new Promise(function () {});  // held for as long as the page lives
    });
  } else {
    start();
  }

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("numora: no offline start", error);
      });
    });
  }
})();
