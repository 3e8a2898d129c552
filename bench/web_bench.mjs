// Measures the browser edition in headless Chromium (Debian's chromium, as
// the browser test runs it), served on the loopback address:
//   - download: each file of the folder, raw and gzipped (level 9);
//   - first frame: from the start of navigation to the first paint of the
//     canvas (median and worst of RUNS loads, the cache off);
//   - processor use of all the browser's processes (percent of one core
//     over MEASURE seconds) while the main menu animates and while a page
//     waits, beside a bare page that only paints a 640 x 480 canvas at 60 Hz;
//   - key to changed screen on a still page: from the key's event to the
//     paint that shows its effect (the Snell experiment's "+" and "-",
//     each after the page has stood still for a second);
//   - the longest stretch the program runs without giving the browser its
//     turn, over the main menu's animation, a walk into the refraction
//     lesson and its sweep;
//   - the screen's width on a 1366 x 768 page, against the largest 4:3 box
//     of the page;
//   - time to a visible "Loading…": from the page's first byte to its first
//     paint of content, at 6x processor throttling on a 1.5 Mbit/s link
//     with 300 ms of latency (and the whole wait for the program's screen);
//   - the first key of a session to the changed screen (a fresh page each
//     time, its first key);
//   - the main menu ray's speed in pixels a second, unthrottled and at 6x
//     processor throttling, read off the canvas at every animation frame;
//   - a hidden tab's processor use while its main menu animates, beside a
//     browser with a blank tab only.
//
// usage: node bench/web_bench.mjs [WEB_DIR]   (default build-web/web; run
// `npm ci` at the top folder first). MEASURE=10, RUNS=10, KEYS=20 by default.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium, serveFolder } from '../tests/web/browser.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const webDir = path.resolve(process.argv[2] || path.join(here, '..', 'build-web', 'web'));
const measure = Number(process.env.MEASURE || 10);
const runs = Number(process.env.RUNS || 10);
const keys = Number(process.env.KEYS || 20);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

if (!fs.existsSync(path.join(webDir, 'index.html'))) {
  console.error(`no ${webDir}/index.html: build the browser edition first (./quickstart.sh web)`);
  process.exit(2);
}

// Every paint of a canvas and every key, on the page's clock.
function instrument() {
  window.__paints = [];
  window.__keys = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.__paints.push(performance.now());
    return put.apply(this, args);
  };
  window.addEventListener('keydown', (e) => window.__keys.push(e.timeStamp), true);
}

// Processor time (user + system, in clock ticks) of `pid` and all its descendants.
function treeTicks(pid) {
  const children = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const ppid = Number(fields[1]);
    ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push(Number(entry));
  }
  let total = 0;
  const todo = [pid];
  while (todo.length) {
    const p = todo.pop();
    total += ticks.get(p) || 0;
    todo.push(...(children.get(p) || []));
  }
  return total;
}

async function cpuPercent(browser, seconds) {
  const pid = browser.process().pid;
  const a = treeTicks(pid);
  await sleep(seconds * 1000);
  const b = treeTicks(pid);
  return ((b - a) * 100) / (seconds * 100); // clock ticks are 1/100 s on Linux
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (x, d = 1) => x.toFixed(d);

async function main() {
  const lines = [];
  // ---- download ----
  let served = 0;
  for (const name of fs.readdirSync(webDir).sort()) {
    const data = fs.readFileSync(path.join(webDir, name));
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    if (['lumaris.js', 'lumaris.wasm'].includes(name)) served += gz;
    lines.push(`download ${name.padEnd(20)} ${String(data.length).padStart(8)} bytes, ${String(gz).padStart(7)} gzipped`);
  }
  lines.push(`download lumaris.js + lumaris.wasm ${fmt(served / 1000)} kB gzipped   (aim: under 100 kB)`);

  const bare = fs.mkdtempSync(path.join(os.tmpdir(), 'lumaris-bare-'));
  fs.writeFileSync(path.join(bare, 'index.html'), `<!DOCTYPE html>
<body style="margin:0;background:#000"><canvas id="c" width="640" height="480"></canvas><script>
const c = document.getElementById('c').getContext('2d');
const img = c.createImageData(640, 480);
let n = 0;
function frame() {
  img.data.fill(n++ & 255);
  c.putImageData(img, 0, 0);
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body>`);

  const server = await serveFolder(webDir);
  const bareServer = await serveFolder(bare);
  try {
    // ---- first frame ----
    {
      const browser = await launchChromium();
      const firsts = [];
      for (let i = 0; i < runs; i++) {
        const page = await browser.newPage();
        await page.setCacheEnabled(false);
        await page.setViewport({ width: 800, height: 600 });
        await page.evaluateOnNewDocument(instrument);
        await page.goto(server.url);
        await page.waitForFunction(() => window.__paints.length > 0, { timeout: 20000 });
        firsts.push(await page.evaluate(() => window.__paints[0]));
        await page.close();
      }
      await browser.close();
      lines.push(`first frame after navigation    median ${fmt(median(firsts))} ms, worst ${fmt(Math.max(...firsts))} ms over ${runs} loads   (aim: under 150 ms)`);
    }

    // ---- processor use ----
    const cpu = {};
    for (const [what, url, setup] of [
      ['bare page painting at 60 Hz', bareServer.url, async () => {}],
      ['main menu animating', server.url, async () => {}],
      ['page waiting (ordering page)', server.url, async (page) => page.keyboard.press('4')],
    ]) {
      const browser = await launchChromium();
      const page = await browser.newPage();
      await page.setViewport({ width: 800, height: 600 });
      await page.goto(url);
      await sleep(1000);
      await setup(page);
      // Past the speaker's suspension after the key's click.
      await sleep(3000);
      cpu[what] = await cpuPercent(browser, measure);
      await browser.close();
    }
    const floor = cpu['bare page painting at 60 Hz'];
    for (const [what, value] of Object.entries(cpu)) {
      lines.push(`processor, ${what.padEnd(30)} ${fmt(value)} % of one core (all browser processes, ${measure} s)`);
    }
    lines.push(`processor, animating beside the bare page   ${fmt(cpu['main menu animating'] - floor)} points   (aim: within 5)`);
    lines.push(`processor, waiting beside the bare page     ${fmt(cpu['page waiting (ordering page)'] - floor)} points   (aim: within 1)`);

    // ---- stretches without a turn for the browser ----
    {
      const browser = await launchChromium();
      const page = await browser.newPage();
      await page.setViewport({ width: 800, height: 600 });
      await page.evaluateOnNewDocument(() => {
        window.__runs = [];
        let resumed = 0;
        let wrapped = false;
        const wrap = () => {
          if (wrapped || typeof Lumaris === 'undefined') return;
          wrapped = true;
          const sleep = Lumaris.sleep;
          Lumaris.sleep = (ms) => {
            if (resumed) window.__runs.push(performance.now() - resumed);
            return sleep(ms).then(() => {
              resumed = performance.now();
            });
          };
        };
        document.addEventListener('DOMContentLoaded', wrap);
      });
      await page.goto(server.url);
      await page.waitForFunction(() => Lumaris.frames > 0);
      await sleep(3000);
      for (const [k, wait] of [['1', 1500], ['1', 1500], ['3', 1500], ['ArrowRight', 1500], ['q', 9000]]) {
        await page.keyboard.press(k);
        await sleep(wait);
      }
      const runsMs = await page.evaluate(() => window.__runs);
      await browser.close();
      const sorted = [...runsMs].sort((a, b) => a - b);
      lines.push(`longest stretch without a turn for the browser   ${fmt(sorted[sorted.length - 1], 2)} ms (99 % within ${fmt(sorted[Math.floor(sorted.length * 0.99)], 2)} ms, ${sorted.length} turns)`);
    }

    // ---- key to changed screen ----
    {
      const browser = await launchChromium();
      const page = await browser.newPage();
      await page.setViewport({ width: 800, height: 600 });
      await page.evaluateOnNewDocument(instrument);
      await page.goto(server.url);
      await page.waitForFunction(() => window.__paints.length > 0);
      await sleep(500);
      for (const k of ['1', '1', '3', 'ArrowRight']) {  // RAY OPTICS, BASIC LAWS, Refraction, Snell
        await page.keyboard.press(k);
        await sleep(1500);
      }
      const lat = [];
      for (let i = 0; i < keys; i++) {
        await sleep(1000);  // the screen has stood still: its polls are slow
        const before = await page.evaluate(() => [window.__keys.length, window.__paints.length]);
        await page.keyboard.press(i % 2 ? '-' : '+');
        await page.waitForFunction((n) => window.__paints.length > n, { timeout: 5000 }, before[1]);
        lat.push(await page.evaluate((k, p) => window.__paints[p] - window.__keys[k], before[0], before[1]));
      }
      await browser.close();
      lines.push(`key to changed screen, still page   median ${fmt(median(lat))} ms, worst ${fmt(Math.max(...lat))} ms over ${keys} keys   (aim: under 25 ms)`);
    }

    // ---- the screen's share of a 1366 x 768 page ----
    {
      const browser = await launchChromium();
      const page = await browser.newPage();
      await page.setViewport({ width: 1366, height: 768 });
      await page.goto(server.url);
      await page.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0);
      const w = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width);
      await browser.close();
      lines.push(`screen on a 1366 x 768 page   ${fmt(w, 0)} pixels wide, ${fmt((100 * w) / 1024)} % of the page's 4:3 box (1024)   (aim: 90 % or more)`);
    }

    // ---- a visible "Loading…" on a slow link and a slow processor ----
    {
      const browser = await launchChromium();
      const fcp = [];
      const screens = [];
      for (let i = 0; i < Math.min(runs, 5); i++) {
        const page = await browser.newPage();
        await page.setCacheEnabled(false);
        const client = await page.createCDPSession();
        await client.send('Network.enable');
        await client.send('Network.emulateNetworkConditions', {
          offline: false, latency: 300, downloadThroughput: (1.5e6 / 8), uploadThroughput: (0.75e6 / 8),
        });
        await client.send('Emulation.setCPUThrottlingRate', { rate: 6 });
        await page.setViewport({ width: 800, height: 600 });
        await page.evaluateOnNewDocument(instrument);
        await page.goto(server.url);
        await page.waitForFunction(() => window.__paints.length > 0, { timeout: 60000 });
        const t = await page.evaluate(() => {
          const nav = performance.getEntriesByType('navigation')[0];
          const paint = performance.getEntriesByName('first-contentful-paint')[0];
          return [paint.startTime - nav.responseStart, window.__paints[0] - nav.responseStart];
        });
        fcp.push(t[0]);
        screens.push(t[1]);
        await page.close();
      }
      await browser.close();
      lines.push(`"Loading…" after the page's first byte (6x slower, 1.5 Mbit/s, 300 ms)   median ${fmt(median(fcp))} ms, worst ${fmt(Math.max(...fcp))} ms   (aim: under 50 ms); the screen after ${fmt(median(screens))} ms`);
    }

    // ---- the first key of a session ----
    {
      const browser = await launchChromium();
      const lat = [];
      for (let i = 0; i < Math.min(runs, 8); i++) {
        const page = await browser.newPage();
        await page.setViewport({ width: 800, height: 600 });
        await page.evaluateOnNewDocument(instrument);
        await page.goto(server.url);
        await page.waitForFunction(() => window.__paints.length > 0);
        await sleep(1500);
        const before = await page.evaluate(() => window.__paints.length);
        // "4": the main menu gives way to the about page, a whole new screen.
        await page.keyboard.press('4');
        await page.waitForFunction(() => {
          const d = document.getElementById('screen-text').firstElementChild;
          return d && d.textContent !== 'LUMARIS';
        }, { timeout: 5000 });
        lat.push(await page.evaluate((n) => {
          // The first paint after the key that showed the new screen: the
          // animation paints too, so the paint after the last one before it.
          const key = window.__keys[0];
          return window.__paints.find((t) => t > key) - key;
        }, before));
        await page.close();
      }
      await browser.close();
      lines.push(`first key of a session to changed screen   median ${fmt(median(lat))} ms, worst ${fmt(Math.max(...lat))} ms over ${lat.length} sessions   (aim: under 25 ms)`);
    }

    // ---- the main menu ray's speed ----
    {
      const speeds = {};
      for (const rate of [1, 6]) {
        const browser = await launchChromium();
        const page = await browser.newPage();
        await page.setViewport({ width: 800, height: 600 });
        await page.goto(server.url);
        await page.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0);
        const client = await page.createCDPSession();
        await client.send('Emulation.setCPUThrottlingRate', { rate });
        await sleep(2000);
        const travelled = await page.evaluate((ms) => new Promise((done) => {
          // The ray's height at x = 100, where it runs level: the middle of
          // its green rows, every animation frame.
          const canvas = document.getElementById('screen');
          const context = canvas.getContext('2d');
          const k = canvas.width / 640;
          let last = null, total = 0;
          const start = performance.now();
          const frame = () => {
            const column = context.getImageData(100 * k, 0, 1, 480 * k).data;
            const rows = [];
            for (let y = 0; y < 480; y++) {
              const i = y * k * 4;
              if (column[i] < 60 && column[i + 1] > 120 && column[i + 2] < 60) rows.push(y);
            }
            if (rows.length) {
              const h = (rows[0] + rows[rows.length - 1]) / 2;
              if (last !== null) total += Math.abs(h - last);
              last = h;
            }
            if (performance.now() - start < ms) {
              requestAnimationFrame(frame);
            } else {
              done(total / ((performance.now() - start) / 1000));
            }
          };
          requestAnimationFrame(frame);
        }), measure * 1000);
        speeds[rate] = travelled;
        await browser.close();
      }
      lines.push(`main menu ray   ${fmt(speeds[1])} pixels a second, ${fmt(speeds[6])} at 6x throttling: ${fmt((100 * speeds[6]) / speeds[1])} %   (aim: within 5 %; 100 passes a second is 100 pixels)`);
    }

    // ---- a hidden tab ----
    {
      const idle = {};
      for (const what of ['blank tab only', 'hidden tab animating']) {
        const browser = await launchChromium();
        const page = await browser.newPage();
        await page.setViewport({ width: 800, height: 600 });
        if (what === 'hidden tab animating') {
          await page.goto(server.url);
          await page.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0);
          await sleep(1000);
          const other = await browser.newPage();
          await other.bringToFront();
        }
        await sleep(3000);
        idle[what] = await cpuPercent(browser, measure);
        await browser.close();
      }
      lines.push(`processor, a hidden tab's animating main menu   ${fmt(idle['hidden tab animating'], 2)} % of one core, a blank tab only ${fmt(idle['blank tab only'], 2)} %: ${fmt(idle['hidden tab animating'] - idle['blank tab only'], 2)} points   (aim: under 0.5)`);
    }
  } finally {
    await server.close();
    await bareServer.close();
    fs.rmSync(bare, { recursive: true, force: true });
  }
  console.log(`lumaris in headless Chromium (${webDir})`);
  for (const l of lines) console.log(l);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
