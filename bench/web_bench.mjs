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
//     lesson and its sweep.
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
