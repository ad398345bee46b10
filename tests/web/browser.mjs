// Debian's chromium through puppeteer-core, with a fresh profile (a new player) each time.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const PHONE = { width: 412, height: 860, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), "numora-web-"));
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-quic", "--disable-gpu"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.NUMORA_CHROMIUM || "/usr/bin/chromium", headless: true, args,
    userDataDir: profile,
  });
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// A page on the phone viewport whose console lines are kept for failure messages.
export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  page.lines = [];
  page.on("console", (message) => page.lines.push(message.text()));
  page.on("pageerror", (error) => page.lines.push("page error: " + error.message));
  return page;
}

export async function untilReady(page, timeout = 20000) {
  await page.waitForFunction(() => window.numora && window.numora.ready, { timeout });
}

// The first node of that name in a dump-ui tree, and the text it or a child shows.
export function findNode(nodes, name) {
  for (const node of nodes || []) {
    if (node.name === name) return node;
    const found = findNode(node.children, name);
    if (found) return found;
  }
  return null;
}

export function textOf(dump, name) {
  const node = findNode(dump && dump.roots, name);
  const text = (n) => (n.text !== undefined ? n.text : (n.children || []).map(text).find((t) => t !== undefined));
  return node ? text(node) : undefined;
}

// A real touch tap at the centre of the named object, once it is on the page.
export async function tap(page, name, timeout = 5000) {
  const handle = await page.waitForFunction((n) => window.numora.rectOf(n), { timeout }, name);
  const rect = await handle.jsonValue();
  await page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

export const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
