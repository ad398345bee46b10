// A static server for the built site on 127.0.0.1, as any plain host serves it.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// `extra` maps paths to {type, body} answered instead of files, or to a
// function (request, response) that answers (for tests).
export async function serve(root, port = 0, extra = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (typeof extra[path] === "function") {
      extra[path](request, response);
      return;
    }
    if (extra[path]) {
      response.writeHead(200, { "Content-Type": extra[path].type, "Cache-Control": "no-cache" });
      response.end(extra[path].body);
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(normalize(root))) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                                "Content-Length": body.length, "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// scripts/web.sh serve uses Python's server; this one is for the tests and the benchmark.
if (import.meta.url === `file://${process.argv[1]}`) {
  const site = await serve(process.argv[2], Number(process.argv[3] || 8080));
  console.log(`serving ${process.argv[2]} at ${site.url}`);
}
