// What the browser back ends reach of the page, stood in for under node:
// window.open and location, the online state and its events, and the
// glue's copy of the data folder. The tests read and drive these.
globalThis.window = {
  opened: [],
  listeners: {},
  location: { href: "" },
  open: function (url) { this.opened.push(url); return null; },
  addEventListener: function (type, listener) { (this.listeners[type] = this.listeners[type] || []).push(listener); },
  fire: function (type) { (this.listeners[type] || []).forEach(function (listener) { listener(); }); },
};
globalThis.navigator = { onLine: true };
Module.keptData = 0;
Module.numoraKeepData = function () { Module.keptData++; };
