// The browser build as a phone player meets it: touch taps, a record that
// survives a reload, an offline start, and one tab at a time.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launch, pause, phonePage, tap, textOf, untilReady } from "./browser.mjs";
import { serve } from "./serve.mjs";

const SITE = process.env.NUMORA_WEB_SITE;
let site;
before(async () => { site = await serve(SITE); });
after(async () => { if (site) await site.close(); });

// The hand's path through Classic 1-1 (tiles 6 2 9 4 3 5, target 23): 9 + 6, 15 - 5, 10 x 4, 40 / 2, 20 + 3.
const GUIDED_TAPS = [["Digit2", "OperatorAdd", "Digit0"], ["OperatorSubtract", "Digit5"], ["OperatorMultiply", "Digit3"],
                     ["OperatorDivide", "Digit1"], ["OperatorAdd", "Digit4"]];

async function startPlaying(page) {
  await untilReady(page);
  if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null)) await tap(page, "PlayButton");
  await pause(0.5);
}

test("a new player passes the guided first level by touch, and a reload shows level 2 with the coins", async () => {
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await page.goto(site.url);
    await startPlaying(page);
    // Each step waits out the merge's animation (the guide ignores taps until it ends).
    for (const taps of GUIDED_TAPS) {
      for (const name of taps) await tap(page, name);
      await pause(1.0);
    }
    // The result popup comes in with an animation; tap once it has settled.
    await page.waitForFunction(() => window.numora.rectOf("NextPuzzleButton"), { timeout: 8000 });
    await pause(0.5);
    await tap(page, "NextPuzzleButton");
    await pause(1.0);
    const played = await page.evaluate(() => window.numora.dumpUi());
    assert.equal(textOf(played, "LevelText"), "Level 2", page.lines.join("\n"));
    const coins = textOf(played, "CoinText");
    assert.ok(coins !== undefined, "the coin balance shows");

    await page.reload();
    await untilReady(page);
    await pause(0.5);
    const again = await page.evaluate(() => window.numora.dumpUi());
    assert.equal(textOf(again, "LevelText"), "Level 2", "the pass survives the reload");
    assert.equal(textOf(again, "CoinText"), coins, "so do the coins");
  } finally {
    await close();
  }
});

test("after a first visit the service worker starts the page with the server gone", async () => {
  const { browser, close } = await launch();
  const own = await serve(SITE);
  try {
    const page = await phonePage(browser);
    await page.goto(own.url);
    await untilReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await own.close();
    await page.reload();
    await untilReady(page);
  } finally {
    await own.close().catch(() => {});
    await close();
  }
});

test("a second tab says the game is open elsewhere and does not start it", async () => {
  const { browser, close } = await launch();
  try {
    const first = await phonePage(browser);
    await first.goto(site.url);
    await untilReady(first);
    const second = await phonePage(browser);
    await second.goto(site.url);
    await second.waitForFunction(() => !document.getElementById("message").hidden, { timeout: 10000 });
    assert.match(await second.$eval("#message", (m) => m.textContent), /open in another tab/);
    await pause(1.0);
    assert.equal(await second.evaluate(() => typeof window.Module), "undefined", "no game runs to write");

    await first.close();
    await second.reload();
    await untilReady(second);
  } finally {
    await close();
  }
});

test("a game that cannot start says so in the page", async () => {
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (request.url().endsWith("/numora.wasm"))
        request.respond({ status: 200, contentType: "application/wasm", body: "not a module" });
      else request.continue();
    });
    await page.goto(site.url);
    await page.waitForFunction(() => !document.getElementById("message").hidden, { timeout: 15000 });
    assert.match(await page.$eval("#message", (m) => m.textContent), /stopped with an error|could not start/);
    assert.ok(await page.$eval("#loading", (l) => l.hidden), "the loading bar is gone");
  } finally {
    await close();
  }
});

test("a configuration the page names is fetched, put in force and kept in the data folder", async () => {
  const { browser, close } = await launch();
  const index = (await readFile(join(SITE, "index.html"), "utf8"))
    .replace('name="numora-remote-config" content=""', 'name="numora-remote-config" content="remote.json"');
  const own = await serve(SITE, 0, {
    "/": { type: "text/html", body: index },
    "/remote.json": { type: "application/json", body: '{"MaxDifficulty":6}' },
  });
  try {
    const page = await phonePage(browser);
    await page.goto(own.url);
    await untilReady(page);
    await page.waitForFunction(() => Module.FS.analyzePath("/data/numora/remote-config.json").exists,
                               { timeout: 10000 });
    const cached = await page.evaluate(() => Module.FS.readFile("/data/numora/remote-config.json", { encoding: "utf8" }));
    assert.match(cached, /"MaxDifficulty":6/, page.lines.join("\n"));
  } finally {
    await own.close();
    await close();
  }
});
