// Analytics from the page: the events of a short play reach the endpoint the
// page names, once each, through refusals and across a reload.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { test } from "node:test";
import { launch, pause, phonePage, untilReady } from "./browser.mjs";
import { serve } from "./serve.mjs";

const SITE = process.env.NUMORA_WEB_SITE;

// The guided first level by script commands, then the next level.
const PLAY = ["tap Digit2", "tap OperatorAdd", "tap Digit0", "wait 0.6", "tap OperatorSubtract", "tap Digit5",
              "wait 0.6", "tap OperatorMultiply", "tap Digit3", "wait 0.6", "tap OperatorDivide", "tap Digit1",
              "wait 0.6", "tap OperatorAdd", "tap Digit4", "wait-for NextPuzzleButton 8", "wait 0.5",
              "tap NextPuzzleButton", "wait 1"];

// Each line still in the page's queues, as "queue line".
function queued(page) {
  return page.evaluate(() => {
    const dir = "/data/numora/analytics";
    if (!Module.FS.analyzePath(dir).exists) return [];
    return Module.FS.readdir(dir).filter((file) => file.endsWith(".jsonl")).flatMap((file) =>
      Module.FS.readFile(`${dir}/${file}`, { encoding: "utf8" }).split("\n").filter(Boolean)
        .map((line) => `${file.split(".")[0]} ${line}`));
  });
}

async function until(what, check, seconds = 30) {
  for (let waited = 0; !(await check()); waited += 0.2) {
    if (waited > seconds) throw new Error(`gave up waiting for ${what}`);
    await pause(0.2);
  }
}

test("the events of a play reach the page's endpoint once each, through refusals and a reload", async () => {
  const received = [];
  let refused = 0;
  let accepting = false;
  const collect = (request, response) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", () => {
      if (request.method !== "POST" || !accepting) {
        refused++;
        response.writeHead(503).end();
        return;
      }
      const queue = request.headers["x-analytics-queue"];
      for (const line of Buffer.concat(chunks).toString("utf8").split("\n").filter(Boolean))
        received.push(`${queue} ${line}`);
      response.writeHead(204).end();
    });
  };
  const index = (await readFile(join(SITE, "index.html"), "utf8"))
    .replace('name="numora-analytics" content=""', 'name="numora-analytics" content="collect"');
  const site = await serve(SITE, 0, { "/": { type: "text/html", body: index }, "/collect": collect });
  const { browser, close } = await launch();
  try {
    const page = await phonePage(browser);
    await page.goto(site.url);
    await untilReady(page);
    if (await page.evaluate(() => window.numora.rectOf("PlayButton") !== null))
      await page.evaluate(() => window.numora.run("tap PlayButton"));
    for (const line of PLAY) await page.evaluate((l) => window.numora.run(l), line);
    await until("a refused upload", () => refused > 0);
    const played = await queued(page);
    assert.ok(played.some((line) => line.includes('"LevelCompleted_Classic"')), played.join("\n"));
    assert.equal(received.length, 0, "nothing counts as delivered while the server refuses");

    accepting = true;
    await until("the queues to empty", async () => (await queued(page)).length === 0);
    for (const line of played)
      assert.equal(received.filter((r) => r === line).length, 1, `delivered once: ${line}`);

    // The emptied queues reach IndexedDB; the next visit sends only its own events.
    await pause(1);
    const beforeReload = received.length;
    await page.reload();
    await untilReady(page);
    await until("the new visit's events", async () => received.length > beforeReload &&
                                                     (await queued(page)).length === 0);
    await pause(2);
    assert.equal(new Set(received).size, received.length, `no event twice:\n${received.join("\n")}`);
    assert.ok(received.slice(beforeReload).some((line) => line.includes('"LevelLoaded_Classic"')),
              "the reloaded level's event arrives");
  } finally {
    await close();
    await site.close();
  }
});
