// The browser build's figures for the README (a benchmark, not a test):
//   node tests/web/bench.mjs build-web/site
// first and return visit to the level screen, the download gzipped, the
// median frame of the playing screen, and the idle page's CPU.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launch, pause, phonePage, untilReady } from "./browser.mjs";
import { serve } from "./serve.mjs";

const siteDir = process.argv[2] || "build-web/site";
const site = await serve(siteDir);
const { browser, close } = await launch();
const figures = {};
try {
  let total = 0;
  for (const file of ["numora.wasm", "numora.js", "numora.data"]) {
    const bytes = gzipSync(await readFile(join(siteDir, file)), { level: 9 }).length;
    figures[`${file} gzipped (MB)`] = (bytes / 1e6).toFixed(2);
    total += bytes;
  }
  figures["together gzipped (MB)"] = (total / 1e6).toFixed(2);

  const page = await phonePage(browser);
  // Each main-loop pass timed while window.frameTimes is an array (the loop takes its hooks at start).
  // And the display frames the page asks for.
  await page.evaluateOnNewDocument(() => {
    window.shownFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => { window.shownFrames++; callback(time); });
    let module;
    let started = 0;
    Object.defineProperty(window, "Module", {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.preMainLoop = () => { started = performance.now(); };
        module.postMainLoop = () => { if (window.frameTimes) window.frameTimes.push(performance.now() - started); };
      },
    });
  });
  // From the navigation's start to the level screen, in the page's own clock.
  const visit = async (go) => {
    await go();
    await untilReady(page, 30000);
    return page.evaluate(() => Math.round(performance.now()));
  };
  figures["first visit, empty cache (ms)"] = await visit(() => page.goto(site.url));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await pause(1);
  figures["return visit (ms)"] = await visit(() => page.reload());

  // Frames of the playing screen while the guide's hand moves.
  await pause(2);
  await page.evaluate(() => { window.frameTimes = []; });
  await pause(5);
  const frames = await page.evaluate(() => { const times = window.frameTimes; window.frameTimes = null; return times; });
  frames.sort((a, b) => a - b);
  figures["frames timed"] = frames.length;
  figures["median frame (ms)"] = frames[Math.floor(frames.length / 2)].toFixed(2);
  figures["95th percentile frame (ms)"] = frames[Math.floor(frames.length * 0.95)].toFixed(2);

  // The level screen past the guide, left alone: the renderer's main-thread time per second of wall time.
  for (const line of ["tap Digit2", "tap OperatorAdd", "tap Digit0", "wait 0.6", "tap OperatorSubtract", "tap Digit5",
                      "wait 0.6", "tap OperatorMultiply", "tap Digit3", "wait 0.6", "tap OperatorDivide", "tap Digit1",
                      "wait 0.6", "tap OperatorAdd", "tap Digit4", "wait-for NextPuzzleButton 8", "wait 0.5",
                      "tap NextPuzzleButton", "wait 3"])
    await page.evaluate((l) => window.numora.run(l), line);
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const busy = async () => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  await page.evaluate(() => { window.frameTimes = []; });
  const shownBefore = await page.evaluate(() => window.shownFrames);
  const before = await busy();
  const wallStart = Date.now();
  await pause(10);
  const seconds = (Date.now() - wallStart) / 1000;
  const share = (await busy() - before) / seconds;
  const idle = await page.evaluate(() => window.frameTimes);
  figures["idle page, main thread (% of a core)"] = (share * 100).toFixed(2);
  figures["idle page, frames a second"] = (idle.length / seconds).toFixed(1);
  figures["idle page, display frames asked a second"] =
    ((await page.evaluate(() => window.shownFrames) - shownBefore) / seconds).toFixed(1);
  figures["idle page, frame total (ms a second)"] = (idle.reduce((a, b) => a + b, 0) / seconds).toFixed(2);
} finally {
  await close();
  await site.close();
}
for (const [name, value] of Object.entries(figures)) console.log(`${name}: ${value}`);
