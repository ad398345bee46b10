// The page's frame loop: an idle level screen runs on a slow timer and asks
// for no display frames, and touch taps made while it idles (the first after
// a long rest, the others soon after a frame drew) are all taken.
import assert from "node:assert/strict";
import { test } from "node:test";
import { launch, pause, phonePage, tap, textOf, untilReady } from "./browser.mjs";
import { serve } from "./serve.mjs";

const SITE = process.env.NUMORA_WEB_SITE;

// Past the guided first level, by script commands.
const GUIDED = ["tap Digit2", "tap OperatorAdd", "tap Digit0", "wait 0.6", "tap OperatorSubtract", "tap Digit5",
                "wait 0.6", "tap OperatorMultiply", "tap Digit3", "wait 0.6", "tap OperatorDivide", "tap Digit1",
                "wait 0.6", "tap OperatorAdd", "tap Digit4", "wait-for NextPuzzleButton 8", "wait 0.5",
                "tap NextPuzzleButton"];

// Frames of the game's loop a second over the next `seconds`, and display frames the page asked for.
async function rates(page, seconds) {
  const before = await page.evaluate(() => ({ frames: window.loopFrames, shown: window.shownFrames }));
  await pause(seconds);
  const after = await page.evaluate(() => ({ frames: window.loopFrames, shown: window.shownFrames }));
  return { frames: (after.frames - before.frames) / seconds, shown: (after.shown - before.shown) / seconds };
}

test("an idle level screen runs on a slow timer and still takes every tap", async () => {
  const site = await serve(SITE);
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    // Counts the loop's frames, and the display frames the page requests.
    await page.evaluateOnNewDocument(() => {
      window.loopFrames = 0;
      window.shownFrames = 0;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((time) => { window.shownFrames++; callback(time); });
      let module;
      Object.defineProperty(window, "Module", {
        configurable: true,
        get: () => module,
        set: (value) => { module = value; module.preMainLoop = () => { window.loopFrames++; }; },
      });
    });
    await page.goto(site.url);
    await untilReady(page);
    if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null))
      await page.evaluate(() => window.numora.run("tap PlayButton"));
    for (const line of GUIDED) await page.evaluate((l) => window.numora.run(l), line);
    await pause(4);
    const idle = await rates(page, 2);
    assert.ok(idle.frames > 1 && idle.frames < 8, `a few frames a second for timed work: ${idle.frames}`);
    assert.equal(idle.shown, 0, "and no display frames");

    // A merge by three touch taps, each made once the loop idles again.
    const digits = (dump) => [0, 1, 2, 3, 4, 5].map((i) => textOf(dump, `Digit${i}`));
    const before = digits(await page.evaluate(() => window.numora.dumpUi()));
    for (const name of ["Digit0", "OperatorAdd", "Digit1"]) {
      await pause(1.5);
      assert.equal((await rates(page, 0.5)).shown, 0, `idle before the tap on ${name}`);
      await tap(page, name);
    }
    await pause(1.5);
    const after = digits(await page.evaluate(() => window.numora.dumpUi()));
    const sum = String(Number(before[0]) + Number(before[1]));
    assert.ok(after.includes(sum) && after.join() !== before.join(),
              `the merge took: ${before.join(" ")} -> ${after.join(" ")}\n${page.lines.join("\n")}`);
  } finally {
    await close();
    await site.close();
  }
});
