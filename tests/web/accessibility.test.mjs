// The page for a player with a screen reader: the live region says what the
// board shows and what changes, the first level is played by keyboard alone
// with the focus on the canvas, and axe-core finds no serious fault.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { findNode, launch, pause, phonePage, tap, textOf, untilReady } from "./browser.mjs";
import { serve } from "./serve.mjs";

const SITE = process.env.NUMORA_WEB_SITE;
const AXE = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
let site;
before(async () => { site = await serve(SITE); });
after(async () => { if (site) await site.close(); });

const spoken = (page) => page.$$eval("#announcer p", (lines) => lines.map((line) => line.textContent));
const lastSpoken = async (page) => (await spoken(page)).at(-1);
// The board is placed a moment after the screen shows; a reader hears it then.
const untilLevelSpoken = (page) =>
  page.waitForFunction(() => document.querySelector("#announcer").textContent.includes("Target"), { timeout: 10000 });

// The guided first level (tiles 6 2 9 4 3 5, target 23) as typed: 9 + 6, 15 - 5, 10 x 4, 40 / 2, 20 + 3.
// Keys 1-6 are the tile slots; the operators as a keyboard types them.
const PLUS = ["Shift", "Equal"];
const GUIDED_KEYS = [["Digit3", PLUS, "Digit1"], [["Minus"], "Digit6"], [["Shift", "Digit8"], "Digit4"],
                     [["Slash"], "Digit2"], [PLUS, "Digit5"]];

async function type(page, key) {
  const keys = Array.isArray(key) ? key : [key];
  for (const k of keys) await page.keyboard.down(k);
  for (const k of [...keys].reverse()) await page.keyboard.up(k);
}

test("the live region names the level's target and numbers, then a tapped tile", async () => {
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await page.goto(site.url);
    await untilReady(page);
    await untilLevelSpoken(page);
    const dump = await page.evaluate(() => window.numora.dumpUi());
    const numbers = [0, 1, 2, 3, 4, 5].map((i) => findNode(findNode(dump.roots, "Digit" + i).children, "Label").text);
    const level = `Chapter 1, level 1. Target ${textOf(dump, "TargetText")}. Numbers ${numbers.join(", ")}.`;
    assert.ok((await spoken(page)).includes(level), JSON.stringify(await spoken(page)));
    assert.equal(await page.$eval("#announcer", (r) => r.getAttribute("aria-live")), "polite");

    if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null)) await tap(page, "PlayButton");
    await pause(0.5);
    await tap(page, "Digit2");
    await page.waitForFunction(() => document.querySelector("#announcer").textContent.includes("selected"), { timeout: 3000 })
      .catch(() => {});  // the assertion below says what was heard instead
    assert.equal(await lastSpoken(page), numbers[2] + " selected");
  } finally {
    await close();
  }
});

test("a new player passes the first level and goes on by keyboard alone, hearing each step", async () => {
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await page.goto(site.url);
    await untilReady(page);
    await untilLevelSpoken(page);
    await pause(0.5);
    assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), "canvas",
                 "the canvas has the focus");
    if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null)) {
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !window.numora.rectOf("PlayButton"), { timeout: 5000 });
    }
    await pause(0.5);
    for (const [i, keys] of GUIDED_KEYS.entries()) {
      for (const key of keys) await type(page, key);
      await pause(1.0);
      if (i === 0) assert.ok((await spoken(page)).includes("9 plus 6 is 15. Numbers 15, 2, 4, 3, 5."),
                             JSON.stringify(await spoken(page)));
    }
    await page.waitForFunction(() => window.numora.rectOf("NextPuzzleButton"), { timeout: 8000 });
    await pause(0.5);
    const lines = await spoken(page);
    assert.ok(lines.includes("Level complete. 4 of 4 stars, on target."), JSON.stringify(lines));
    assert.match(lines.at(-1), /^Level complete\. Buttons: .*Continue/, "the card reads its title and buttons");
    // Tab says where the focus went; the player tabs to Continue and presses it.
    const heard = [];
    for (let i = 0; i < 4 && heard.at(-1) !== "Continue"; ++i) {
      await page.keyboard.press("Tab");
      await pause(0.3);
      heard.push(await lastSpoken(page));
    }
    assert.equal(heard.at(-1), "Continue", JSON.stringify(heard));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.numora.dumpUi() && !window.numora.rectOf("NextPuzzleButton"), { timeout: 5000 });
    await pause(1.0);
    const dump = await page.evaluate(() => window.numora.dumpUi());
    assert.equal(textOf(dump, "LevelText"), "Level 2", page.lines.join("\n"));
    assert.match(await lastSpoken(page), /^Chapter 1, level 2\. Target \d+\. Numbers( \d+,){5} \d+\.$/);
  } finally {
    await close();
  }
});

test("axe-core finds no serious or critical fault on the page, loading or playing", async () => {
  const axe = await readFile(AXE, "utf8");
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await page.goto(site.url);
    const check = async (moment) => {
      await page.evaluate(axe);
      const result = await page.evaluate(() => window.axe.run(document));
      const bad = result.violations.filter((v) => v.impact === "serious" || v.impact === "critical");
      assert.deepEqual(bad.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(" ")})`), [], moment);
    };
    await check("while loading");
    await untilReady(page);
    await check("on the level");
  } finally {
    await close();
  }
});

test("a first run takes reduced motion from the browser's prefers-reduced-motion", async () => {
  for (const [preference, state] of [["reduce", "ON"], ["no-preference", "OFF"]]) {
    const { browser, close } = await launch();
    try {
      const page = await phonePage(browser);
      await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: preference }]);
      await page.goto(site.url);
      await untilReady(page);
      await untilLevelSpoken(page);
      if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null)) await tap(page, "PlayButton");
      await pause(0.5);
      await tap(page, "SettingsButton");
      await page.waitForFunction(() => window.numora.rectOf("ReducedMotionToggle"), { timeout: 5000 });
      const toggle = findNode((await page.evaluate(() => window.numora.dumpUi())).roots, "ReducedMotionToggle");
      assert.equal(findNode(toggle.children, "State").text, state, preference);
    } finally {
      await close();
    }
  }
});
