// Headless Chromium for the browser edition's test and benchmark: finding
// the browser, starting it with a fresh profile, and a small static server
// for the page folder on the loopback address.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// The Chromium to run: $LUMARIS_CHROMIUM, $CHROME_PATH, or the first of the
// usual names on PATH.
export function findChromium() {
  for (const name of ['LUMARIS_CHROMIUM', 'CHROME_PATH']) {
    if (process.env[name]) return process.env[name];
  }
  const dirs = (process.env.PATH || '').split(path.delimiter).filter(Boolean);
  for (const exe of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    for (const dir of dirs) {
      const candidate = path.join(dir, exe);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set LUMARIS_CHROMIUM');
}

// Starts headless Chromium with a profile of its own, deleted by close().
export async function launchChromium(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumaris-chromium-'));
  const args = [
    '--headless=new',
    '--disable-gpu',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-extensions',
    '--mute-audio',
    `--user-data-dir=${profile}`,
    ...extraArgs,
  ];
  // Chromium's sandbox refuses to run as root (CI's user); only then is it off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: false, // --headless=new above: the real browser, without a window
    args,
    ignoreDefaultArgs: ['--headless'],
    protocolTimeout: 120000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Serves `dir` on 127.0.0.1 (an ephemeral port unless given); resolves to
// { url, close }.
export function serveFolder(folder, port = 0) {
  const dir = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        // The browser's idle keep-alive connections would hold the close
        // back for minutes: they are ended with it.
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
    });
  });
}

// The checks a test has made so far.
export const tally = { passes: 0, failures: 0 };

// One check: prints "ok - WHAT" or "not ok - WHAT: DETAIL" and counts it; returns ok.
export function check(ok, what, detail = '') {
  if (ok) {
    tally.passes++;
    console.log(`ok - ${what}`);
  } else {
    tally.failures++;
    console.log(`not ok - ${what}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}

// Waits ms milliseconds.
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
