// Level links in the browser: an address "#/level/CODE" opens that board,
// a bad one is refused over the player's own level, and a share hands the
// result line with the page's own link to the share sheet or the clipboard.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { findNode, launch, pause, phonePage, tap, textOf, untilReady } from "./browser.mjs";
import { serve } from "./serve.mjs";

const SITE = process.env.NUMORA_WEB_SITE;
const HERE = dirname(fileURLToPath(import.meta.url));
// What `numora-levels level --code Countdown-2-4` prints; checked against the tool when it is built.
const FIXTURE = join(HERE, "fixtures", "Countdown-2-4.json");
const LEVELS_TOOL = join(HERE, "..", "..", "build", "numora-levels");
let site;
before(async () => { site = await serve(SITE); });
after(async () => { if (site) await site.close(); });

function levelData() {
  const text = readFileSync(FIXTURE, "utf8");
  if (existsSync(LEVELS_TOOL))
    assert.equal(execFileSync(LEVELS_TOOL, ["level", "--code", "Countdown-2-4"], { encoding: "utf8" }).trim(),
                 text.trim(), "the fixture is what the level tool prints");
  return JSON.parse(text);
}

// The numbers on the board, in tile order.
function boardNumbers(dump) {
  const numbers = [];
  for (let i = 0; i < 6; ++i) {
    const tile = findNode(dump.roots, "Digit" + i);
    const label = tile && findNode(tile.children, "Label");
    if (label) numbers.push(Number(label.text));
  }
  return numbers;
}

// Taps "a op b" on the board, finding each number's tile by what it shows.
async function merge(page, a, operator, b) {
  const dump = await page.evaluate(() => window.numora.dumpUi());
  const tiles = [];
  for (let i = 0; i < 6; ++i) {
    const tile = findNode(dump.roots, "Digit" + i);
    const label = tile && findNode(tile.children, "Label");
    if (label) tiles.push({ name: "Digit" + i, value: Number(label.text) });
  }
  const first = tiles.find((t) => t.value === a);
  const second = tiles.find((t) => t.value === b && t !== first);
  assert.ok(first && second, `${a} and ${b} are on the board: ${JSON.stringify(tiles)}`);
  await tap(page, first.name);
  await tap(page, { "+": "OperatorAdd", "-": "OperatorSubtract", "*": "OperatorMultiply", "/": "OperatorDivide" }[operator]);
  await tap(page, second.name);
  await pause(1.0);
}

async function openLevel(page, address) {
  await page.goto(address);
  await untilReady(page);
  if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null)) await tap(page, "PlayButton");
  await pause(0.5);
}

test("an address #/level/CODE opens that board at load and on a change of the hash; a bad code is refused", async () => {
  const level = levelData();
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await openLevel(page, site.url + "#/level/Countdown-2-4");
    let dump = await page.evaluate(() => window.numora.dumpUi());
    assert.equal(textOf(dump, "SharedLevelLabel"), "Shared level · Countdown 2-4", page.lines.join("\n"));
    assert.equal(Number(textOf(dump, "TargetText")), level.target);
    assert.deepEqual(boardNumbers(dump), level.digits);

    await page.evaluate(() => { window.location.hash = "#/level/moves-3-2"; });
    await pause(1.0);
    dump = await page.evaluate(() => window.numora.dumpUi());
    assert.equal(textOf(dump, "SharedLevelLabel"), "Shared level · Moves 3-2", "the mode in any case");

    for (const bad of ["Bogus-1-1", "Classic-0-1", "Classic-1-7", "%E0%A4%A"]) {
      await page.evaluate((code) => { window.location.hash = "#/level/" + code; }, bad);
      await page.waitForFunction(() => window.numora.rectOf("Toast"), { timeout: 5000 });
      dump = await page.evaluate(() => window.numora.dumpUi());
      assert.equal(textOf(dump, "Toast"), "That level link is not valid", bad);
      assert.equal(textOf(dump, "SharedLevelLabel"), "Shared level · Moves 3-2", `${bad} leaves the board as it was`);
      await page.waitForFunction(() => !window.numora.rectOf("Toast"), { timeout: 8000 });
    }
  } finally {
    await close();
  }
});

test("a share on the level-complete card puts the line with the page's link on the clipboard, or in the share sheet", async () => {
  const level = levelData();
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await browser.defaultBrowserContext().overridePermissions(new URL(site.url).origin,
                                                              ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    // No share sheet at first, as on most desktops: the clipboard takes the line.
    await page.evaluateOnNewDocument(() => { Object.defineProperty(Navigator.prototype, "share", { value: undefined, configurable: true }); });
    const address = site.url + "#/level/Countdown-2-4";
    await openLevel(page, address);
    // The level tool's solution, one merge per step: "100 - 25_9 - 5_...".
    for (const step of level.solution.split("_").filter(Boolean)) {
      const [a, operator, b] = step.split(" ");
      await merge(page, Number(a), operator, Number(b));
    }
    await tap(page, "ShareButton", 8000);
    await page.waitForFunction(() => window.numora.rectOf("Toast"), { timeout: 5000 });
    assert.equal(textOf(await page.evaluate(() => window.numora.dumpUi()), "Toast"), "Copied");
    assert.equal(await page.$eval("#announcer", (r) => r.lastElementChild.textContent), "Copied", "a reader hears it too");
    const link = site.url.split("#")[0] + "#/level/Countdown-2-4";
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /^Numora Countdown 2-4 ★★★★ \d+ moves /, page.lines.join("\n"));
    assert.ok(copied.endsWith(" " + link), copied);

    // A device with a share sheet gets the same line there, and no "Copied".
    await page.waitForFunction(() => !window.numora.rectOf("Toast"), { timeout: 8000 });
    await page.evaluate(() => {
      window.sharedTexts = [];
      Object.defineProperty(navigator, "share", {
        value: (data) => { window.sharedTexts.push(data.text); return Promise.resolve(); }, configurable: true,
      });
    });
    await tap(page, "ShareButton");
    await pause(0.5);
    assert.deepEqual(await page.evaluate(() => window.sharedTexts), [copied]);
    assert.equal(await page.evaluate(() => window.numora.rectOf("Toast")), null);
  } finally {
    await close();
  }
});
