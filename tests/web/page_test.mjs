// The page around the program in real headless Chromium: no gesture on the
// page navigates away or scrolls it (the whole page takes no overscroll and
// no touch gestures, a swipe from the black border included), ?seed= takes
// only what the replay runner's --seed takes and refuses anything else in
// words before the program starts, and the page logs no warning and throws
// no error: touch events that may not be cancelled are left alone, and a
// refused full screen or sound is caught.
//
// usage: node tests/web/page_test.mjs WEB_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, launchChromium, serveFolder, sleep, tally } from './browser.mjs';

const [webDirArg] = process.argv.slice(2);
if (!webDirArg) {
  console.error('usage: page_test.mjs WEB_DIR');
  process.exit(2);
}
const webDir = path.resolve(webDirArg);

// Every warning, console error and page error of `page`, as text, into `complaints`.
function watchComplaints(page, complaints) {
  page.on('pageerror', (e) => complaints.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (['error', 'warn', 'warning'].includes(m.type())) complaints.push(`console ${m.type()}: ${m.text()}`);
  });
}

// The page's own JavaScript, evaluated as if by the page itself: no user
// gesture comes with it (puppeteer's evaluate brings one), so the browser
// allows what it allows a page on its own.
async function quietly(client, expression) {
  const r = await client.send('Runtime.evaluate', { expression, userGesture: false, awaitPromise: true, returnByValue: true });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
  return r.result.value;
}

async function waitQuietly(client, expression, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await quietly(client, expression)) return true;
    await sleep(50);
  }
  return false;
}

// A page at `url`, its complaints collected, without any user gesture given to it.
async function quietPage(browser, url, viewport = { width: 800, height: 600, hasTouch: true }) {
  const page = await browser.newPage();
  const complaints = [];
  watchComplaints(page, complaints);
  await page.setViewport(viewport);
  const client = await page.createCDPSession();
  await page.goto(url);
  return { page, client, complaints };
}

const started = "typeof Lumaris !== 'undefined' && Lumaris.frames > 0";
const refusedShown = "(() => { const r = document.getElementById('refused'); return !!r && !r.hidden; })()";

// ---- gestures ----

async function noGestureLeavesThePage(browser, url) {
  const { page, client, complaints } = await quietPage(browser, `${url}?seed=1`);
  // A page before it, for a swipe back to go back to.
  await page.goto(`${url}?seed=2`);
  const ok = await waitQuietly(client, started, 20000);
  const styles = await quietly(client, `JSON.stringify(['html', 'body', '#stage'].map((s) => {
    const c = getComputedStyle(document.querySelector(s));
    return [s, c.touchAction, c.overscrollBehaviorX, c.overscrollBehaviorY];
  }))`);
  const wrong = JSON.parse(styles).filter(([, touch, x, y]) => touch !== 'none' || x !== 'none' || y !== 'none');
  check(ok && wrong.length === 0, 'the whole page (html, body and the stage) takes no touch gestures and no overscroll',
    JSON.stringify(wrong));
  // A finger from the black border on the left across the page, as a swipe
  // back goes, and one down from the top border, as a pull to reload goes.
  const frames = await quietly(client, 'Lumaris.frames');
  const swipes = (async () => {
    await page.touchscreen.touchStart(5, 300);
    for (let x = 40; x <= 780; x += 40) await page.touchscreen.touchMove(x, 300);
    await page.touchscreen.touchEnd();
    await page.touchscreen.touchStart(400, 3);
    for (let y = 40; y <= 580; y += 40) await page.touchscreen.touchMove(400, y);
    await page.touchscreen.touchEnd();
    return true;
  })();
  // A page that leaves the gesture to the browser never hands the finger back.
  const delivered = await Promise.race([swipes.catch(() => false), sleep(15000).then(() => false)]);
  if (!check(delivered, 'touches on the black border reach the page, not a gesture of the browser',
    'not delivered within 15 s')) {
    await page.close();
    return;
  }
  await sleep(500);
  const after = await quietly(client, 'JSON.stringify([location.search, scrollX, scrollY, Lumaris.frames])');
  const [search, sx, sy, later] = JSON.parse(after);
  check(search === '?seed=2' && sx === 0 && sy === 0 && later > frames,
    'swipes from the black border neither navigate nor scroll, and the tutorial goes on',
    `at ${search}, scrolled to (${sx}, ${sy}), ${frames} frames before and ${later} after`);
  check(complaints.length === 0, 'no warning or error while swiping', complaints.join('; '));
  await page.close();
}

// ---- seeds ----

async function seeds(browser, url) {
  // As --seed: plain decimal digits, 0 to 4294967295.
  for (const [given, want] of [['0', 0], ['4294967295', 4294967295], ['007', 7], ['123', 123]]) {
    const { page, client, complaints } = await quietPage(browser, `${url}?seed=${encodeURIComponent(given)}`);
    const ok = await waitQuietly(client, started, 20000);
    const seed = ok ? await quietly(client, 'Lumaris.seed()') : null;
    const refused = await quietly(client, refusedShown);
    check(ok && seed === want && !refused && complaints.length === 0, `?seed=${given} starts the tutorial with the seed ${want}`,
      `started ${ok}, seed ${seed}, refused ${refused}; ${complaints.join('; ')}`);
    await page.close();
  }
  for (const given of ['4294967296', '99999999999999999999', '-1', 'abc', '1e9', '', ' 1', '+5', '0x10', '1.0']) {
    const { page, client, complaints } = await quietPage(browser, `${url}?seed=${encodeURIComponent(given)}`);
    const shown = await waitQuietly(client, refusedShown, 10000);
    const state = JSON.parse(await quietly(client, `JSON.stringify({
      text: document.getElementById('refused')?.innerText || '',
      program: [...document.scripts].some((s) => /lumaris(-offline)?\\.js$/.test(s.src)),
      canvas: !document.getElementById('screen').hidden,
      frames: Lumaris.frames,
    })`));
    const words = state.text.includes(`'${given}'`) && /whole number from 0 to 4294967295/.test(state.text);
    check(shown && words && !state.program && !state.canvas && state.frames === 0 && complaints.length === 0,
      `?seed=${JSON.stringify(given)} is refused in words on the page, and the tutorial does not start`,
      `${JSON.stringify(state)}; ${complaints.join('; ')}`);
    await page.close();
  }
}

// ---- warnings and errors ----

// Touch events that may not be cancelled, as a browser sends while it
// scrolls or flings: left alone (no warning), and still a tap.
async function uncancelableTouches(browser, url) {
  const { page, client, complaints } = await quietPage(browser, `${url}?seed=1`);
  const ok = await waitQuietly(client, started, 20000);
  await sleep(1000);
  // RAY OPTICS on the main menu, tapped with touch events that may not be
  // cancelled; every attempt to cancel one of them is counted (the browser
  // refuses it, and warns when the event is its own).
  const attempts = await quietly(client, `(() => {
    let attempts = 0;
    const cancel = Event.prototype.preventDefault;
    Event.prototype.preventDefault = function () {
      if (!this.cancelable) attempts++;
      return cancel.call(this);
    };
    const canvas = document.getElementById('screen');
    const b = canvas.getBoundingClientRect();
    const x = b.left + (300.5 * b.width) / 640, y = b.top + (255.5 * b.height) / 480;
    const touch = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y });
    const send = (type, touches) => canvas.dispatchEvent(new TouchEvent(type, {
      bubbles: true, cancelable: false, view: window, touches, targetTouches: touches, changedTouches: [touch],
    }));
    send('touchstart', [touch]);
    send('touchmove', [touch]);
    send('touchend', []);
    Event.prototype.preventDefault = cancel;
    return attempts;
  })()`);
  const opened = await waitQuietly(client,
    "document.getElementById('screen-text').firstElementChild?.textContent === 'RAY OPTICS'", 10000);
  check(ok && opened && attempts === 0 && complaints.length === 0,
    'touch events that may not be cancelled are left alone (no attempt to cancel them, no warning) and still tap',
    `started ${ok}, RAY OPTICS ${opened}, ${attempts} attempts to cancel; ${complaints.join('; ')}`);
  await page.close();
}

// Full screen asked for where the browser refuses it (no user gesture):
// Alt+Enter and a double-click on the border; the refusal is caught.
async function refusedFullScreen(browser, url) {
  const { page, client, complaints } = await quietPage(browser, `${url}?seed=1`);
  const ok = await waitQuietly(client, started, 20000);
  await quietly(client, `(() => {
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', altKey: true, bubbles: true }));
    document.getElementById('stage').dispatchEvent(new MouseEvent('dblclick', { bubbles: true, clientX: 5, clientY: 5 }));
  })()`);
  await sleep(1000);
  const full = await quietly(client, 'document.fullscreenElement?.id || ""');
  check(ok && full === '' && complaints.length === 0, 'a full screen that the browser refuses throws no error',
    `started ${ok}, full screen "${full}"; ${complaints.join('; ')}`);
  await page.close();
}

// ---- loading and failing ----

// The page says "Loading…" before any script has run, and once the program
// is up the line is gone; a copy of the folder without the program's
// WebAssembly (or its script) says in words what failed and that a reload
// may help, instead of staying black, and shows no screen.
async function loadingAndFailing(browser, url, webDir) {
  {
    const page = await browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(`${url}?seed=1`);
    const first = await page.evaluate(() => {
      const l = document.getElementById('loading');
      return [l.innerText, l.hidden, getComputedStyle(l).display];
    });
    await page.close();
    const { page: live, client, complaints } = await quietPage(browser, `${url}?seed=1`);
    const ok = await waitQuietly(client, started, 20000);
    const after = await quietly(client, "document.getElementById('loading').hidden");
    check(first[0] === 'Loading…' && !first[1] && first[2] !== 'none' && ok && after && complaints.length === 0,
      'the page says "Loading…" before any script runs, and the line goes once the screen is up',
      `${JSON.stringify(first)}, started ${ok}, gone ${after}; ${complaints.join('; ')}`);
    await live.close();
  }
  for (const missing of ['lumaris.wasm', 'lumaris.js']) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'lumaris-missing-'));
    for (const name of fs.readdirSync(webDir)) {
      if (name !== missing && fs.statSync(path.join(webDir, name)).isFile()) {
        fs.copyFileSync(path.join(webDir, name), path.join(copy, name));
      }
    }
    const server = await serveFolder(copy);
    const { page, client } = await quietPage(browser, `${server.url}?seed=1`);
    const said = await waitQuietly(client, "/could not start/.test(document.getElementById('loading').innerText)", 20000);
    const state = JSON.parse(await quietly(client, `JSON.stringify({
      text: document.getElementById('loading').innerText,
      shown: !document.getElementById('loading').hidden,
      role: document.getElementById('loading').getAttribute('role'),
      screen: !document.getElementById('screen').hidden,
    })`));
    check(said && state.shown && state.role === 'alert' && state.text.includes(missing) &&
      /Reloading the page may help/.test(state.text) && !state.screen,
      `without ${missing} the page says what failed and that a reload may help`, JSON.stringify(state));
    await page.close();
    await server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

async function main() {
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    await noGestureLeavesThePage(browser, server.url);
    await seeds(browser, server.url);
    await uncancelableTouches(browser, server.url);
    await refusedFullScreen(browser, server.url);
    await loadingAndFailing(browser, server.url, webDir);
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${tally.passes} passed, ${tally.failures} failed`);
  process.exit(tally.failures === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
