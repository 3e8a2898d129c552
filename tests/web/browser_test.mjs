// The browser edition in real headless Chromium, beside the replay runner.
// The same walk through the tutorial (keys, clicks, a right click, a tap)
// goes to the page and through lumaris-replay; on every screen that stands
// still the canvas must equal the replay's screenshot pixel for pixel, the
// tones must come in the same order, no page error or warning may occur,
// and Quit must end the program with the end line. Then the screen's pixels must be sharp
// squares at device pixel ratios 1, 1.25 and 2 (and shrunk in a small
// page), a held button must be let go when the page loses the focus, full
// screen must toggle, a hidden tab must paint nothing, a reload must show
// the screen the student left, and the page must work opened straight
// from disk.
//
// usage: node tests/web/browser_test.mjs REPLAY_EXE WEB_DIR [OUT_DIR]
// (OUT_DIR receives the screenshots of any screen that differs.)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PNG } from 'pngjs';
import { check, launchChromium, serveFolder, sleep, tally } from './browser.mjs';

const [replayExe, webDirArg, outArg] = process.argv.slice(2);
if (!replayExe || !webDirArg) {
  console.error('usage: browser_test.mjs REPLAY_EXE WEB_DIR [OUT_DIR]');
  process.exit(2);
}
const webDir = path.resolve(webDirArg);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumaris-web-test-'));
const out = path.resolve(outArg || work);
fs.mkdirSync(out, { recursive: true });
const kSeed = 4242;

// The walk: a replay line each, the screenshot it ends on (null: the main
// menu, which never stands still) and how long the screen may take to come.
const kWalk = [
  { line: 'key 1', shot: 'ray-optics' },
  { line: 'click left 300 230', shot: 'basic-laws' },
  { line: 'key 3', shot: 'refraction' },
  { line: 'click left 200 470', shot: 'basic-laws-again' },  // the bar's left half: back
  { line: 'click right 300 352', shot: 'refraction-again' },  // the right button chooses too
  { line: 'key Right', shot: 'snell' },                       // an extended key: its click sounds
  { line: 'key +', shot: 'snell-index-up' },
  { line: 'key b', shot: 'snell-angle-up' },
  { line: 'key PgDn', shot: 'snell-paged' },
  { line: 'key Q', shot: 'sweep', settle: 12000 },            // the sweep's animation
  { line: 'key Space', shot: 'example' },
  { line: 'key Space', shot: 'quiz' },                         // answers shuffled by the seed
  { line: 'key ?', answer: true, shot: 'answered', settle: 15000 },  // the right one: its sweeps of 1 ms tones
  { line: 'key Escape', shot: 'basic-laws-after-quiz' },
  { line: 'click left 300 448', touch: true, shot: 'ray-optics-again' },  // a tap on Quit
  { line: 'key Escape', shot: null },
  { line: 'key 4', shot: 'ordering' },
  { line: 'key Escape', shot: null },
  { line: 'key 2', shot: 'wave-optics' },
  { line: 'key 1', shot: 'interference' },
  { line: 'key 2', shot: 'two-slit' },
  { line: 'key Space', shot: 'two-slit-theory' },
  { line: 'key Space', shot: 'two-slit-small-angles' },
  { line: 'key Space', shot: 'two-slit-example' },
  { line: 'key Space', shot: 'interference-experiment' },
  { line: 'key Space', shot: 'interference-controls' },
  { line: 'key >', shot: 'interference-longer' },
  { line: 'key b', shot: 'interference-bigger' },
  { line: 'click left 210 454', shot: 'interference-smaller' },  // the S Smaller button
  { line: 'key q', shot: 'interference-again' },
  { line: 'key Escape', shot: 'wave-optics-again' },
  { line: 'key Escape', shot: null },
  { line: 'key 3', shot: 'vision' },
  { line: 'key 1', shot: 'eyes' },
  { line: 'key 1', shot: 'normal-eyes' },
  { line: 'key Space', shot: 'normal-eyes-lens' },
  { line: 'key Space', shot: 'normal-eyes-accommodation' },
  { line: 'key Space', shot: 'eye-experiment' },
  { line: 'key f', shot: 'eye-farsighted' },
  { line: 'key y', shot: 'eye-younger' },
  { line: 'click right 550 400', shot: 'eye-older' },  // the O Older Eye button, with the right button
  { line: 'key Down', shot: 'eye-nearsighted' },        // a cursor key as a keypad digit
  { line: 'key Escape', shot: 'eyes-again' },
  { line: 'key Escape', shot: 'vision-again' },
  { line: 'key Escape', shot: null },
  { line: 'key Escape', shot: null },                          // Quit
];

const kKeys = { Escape: 'Escape', Enter: 'Enter', Space: 'Space', Right: 'ArrowRight', Left: 'ArrowLeft',
  Up: 'ArrowUp', Down: 'ArrowDown', PgDn: 'PageDown', PgUp: 'PageUp', Backspace: 'Backspace' };

// ---- the replay runner's side ----

function replayScript(steps) {
  const lines = ['wait 1000'];
  for (const step of steps) {
    lines.push(step.line, `wait ${step.settle || 2000}`);
    if (step.shot) lines.push(`shot "${path.join(work, step.shot + '.png')}"`);
  }
  return lines;
}

// Plays the lines; returns the trace's events.
function replay(lines, name) {
  const script = path.join(work, `${name}.txt`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const trace = path.join(work, `${name}.jsonl`);
  const run = spawnSync(replayExe, ['--seed', String(kSeed), '--trace', trace, script], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`lumaris-replay exited ${run.status}: ${run.stderr}`);
  return fs.readFileSync(trace, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
}

function runReplay() {
  // The quiz's right answer under this seed: the row where "43 degrees"
  // stands (the answers' rows are 38 pixels apart from y = 71), its text
  // put together from the bold characters drawn after the last key.
  const quiz = kWalk.findIndex((s) => s.answer);
  const events = replay(replayScript(kWalk.slice(0, quiz)), 'to-the-quiz');
  const since = events.filter((e) => e.ev === 'key').pop().t;
  const rows = new Map();
  for (const e of events) {
    if (e.ev !== 'text' || e.t < since || e.x < 48) continue;
    const row = rows.get(e.y) || { text: '', x: -10, last: '' };
    // Bold text draws each character twice, one pixel apart.
    if (!(e.x === row.x + 1 && e.text === row.last)) row.text += e.text;
    Object.assign(row, { x: e.x, last: e.text });
    rows.set(e.y, row);
  }
  const right = [...rows].find(([, row]) => row.text.startsWith('43 degrees'));
  if (!right) throw new Error('the replay shows no quiz answer "43 degrees"');
  kWalk[quiz].line = `key ${String.fromCharCode(97 + (right[0] - 71) / 38)}`;
  const tones = replay([...replayScript(kWalk), 'expect-exit 0'], 'walk').filter((e) => e.ev === 'tone');
  return { tones: tones.map((e) => e.hz), times: tones.map((e) => e.t) };
}

function readShot(name) {
  return PNG.sync.read(fs.readFileSync(path.join(work, name + '.png')));
}

// ---- comparing ----

// Pixels of the 640 x 480 RGBA image `got` that differ from `want`.
function mismatches(got, want) {
  if (got.width !== want.width || got.height !== want.height) return got.width * got.height || 1;
  let n = got.uneven || 0;
  for (let i = 0; i < got.data.length; i += 4) {
    if (got.data[i] !== want.data[i] || got.data[i + 1] !== want.data[i + 1] || got.data[i + 2] !== want.data[i + 2]) n++;
  }
  return n;
}

// The image moved right by one pixel (the left column repeated).
function shifted(image) {
  const copy = { width: image.width, height: image.height, data: Buffer.from(image.data) };
  for (let y = 0; y < image.height; y++) {
    const row = y * image.width * 4;
    image.data.copy(copy.data, row + 4, row, row + (image.width - 1) * 4);
  }
  return copy;
}

function save(image, name) {
  const png = new PNG({ width: image.width, height: image.height });
  image.data.copy(png.data);
  fs.writeFileSync(path.join(out, name), PNG.sync.write(png));
}

// ---- the page's side ----

// The screen as the canvas holds it: each screen pixel a k x k square of
// the canvas's pixels (k the canvas's width over 640), read back as one
// pixel; a square that is not of one colour is a mismatch of its own
// (`uneven` counts them).
async function canvasImage(page) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  const big = PNG.sync.read(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  const k = big.width / 640;
  if (!Number.isInteger(k) || big.height !== 480 * k) return { width: big.width, height: big.height, data: big.data, uneven: 0 };
  const image = { width: 640, height: 480, data: Buffer.alloc(640 * 480 * 4), uneven: 0 };
  for (let y = 0; y < 480; y++) {
    for (let x = 0; x < 640; x++) {
      const first = ((y * k) * big.width + x * k) * 4;
      let same = true;
      for (let dy = 0; dy < k && same; dy++) {
        for (let dx = 0; dx < k && same; dx++) {
          const i = ((y * k + dy) * big.width + x * k + dx) * 4;
          same = big.data.readUInt32BE(i) === big.data.readUInt32BE(first);
        }
      }
      if (!same) image.uneven++;
      big.data.copy(image.data, (y * 640 + x) * 4, first, first + 4);
    }
  }
  return image;
}

// Waits until the page has painted its first frame.
async function firstFrame(page) {
  await page.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0, { timeout: 20000 });
}

// Waits until the canvas has stood still for a while and equals `want`;
// returns the pixels that differ at the end (0: equal).
async function settleOn(page, want, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  let frames = -1;
  let stillSince = Date.now();
  let bad = -1;
  let got = null;
  for (;;) {
    await sleep(100);
    const now = await page.evaluate(() => Lumaris.frames);
    if (now !== frames) {
      frames = now;
      stillSince = Date.now();
    } else if (Date.now() - stillSince >= 400) {
      got = await canvasImage(page);
      bad = mismatches(got, want);
      if (bad === 0) return { bad, got };
    }
    if (Date.now() > deadline) return { bad, got };
  }
}

// Page coordinates of the middle of screen pixel (x, y).
async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + ((x + 0.5) * r.width) / 640, y: r.top + ((y + 0.5) * r.height) / 480 };
}

async function act(page, step) {
  const words = step.line.split(' ');
  if (words[0] === 'key') {
    const key = kKeys[words[1]] || words[1];
    await page.keyboard.press(key);
  } else if (words[0] === 'click') {
    const p = await pagePoint(page, Number(words[2]), Number(words[3]));
    if (step.touch) {
      await page.touchscreen.tap(p.x, p.y);
    } else {
      await page.mouse.click(p.x, p.y, { button: words[1] });
    }
  }
}

// Page errors, console errors and warnings (the browser's own among them,
// a refused request or cancel) of `page` into `errors`.
function watchErrors(page, errors) {
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (['error', 'warn', 'warning'].includes(m.type())) errors.push(`console ${m.type()}: ${m.text()}`);
  });
}

// A new page at `url` with the test's seed, shown at `viewport`, its page
// errors collected in `errors`; returns once the first frame is painted.
async function openPage(browser, url, viewport) {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  await page.setViewport(viewport);
  await page.goto(`${url}?seed=${kSeed}`);
  await firstFrame(page);
  return { page, errors };
}

// ---- the checks ----

async function walkTheTutorial(browser, url) {
  const { page, errors } = await openPage(browser, url, { width: 800, height: 600, deviceScaleFactor: 1, hasTouch: true });
  await sleep(1000);
  let shiftChecked = false;
  for (const step of kWalk) {
    await act(page, step);
    if (!step.shot) {
      await sleep(1500);
      continue;
    }
    const want = readShot(step.shot);
    const { bad, got } = await settleOn(page, want, step.settle || 8000);
    if (!check(bad === 0, `${step.line}: the canvas equals the replay's "${step.shot}"`, `${bad} pixels differ`)) {
      if (got) save(got, `${step.shot}-page.png`);
      save(want, `${step.shot}-replay.png`);
    }
    if (!shiftChecked && got && bad === 0) {
      // The comparison itself must see a screen one pixel off.
      shiftChecked = true;
      check(mismatches(shifted(got), want) > 0, 'a canvas shifted by one pixel differs from the replay');
    }
  }
  await page.waitForFunction(() => Lumaris.exitCode !== null, { timeout: 10000 }).catch(() => {});
  const end = await page.evaluate(() => ({
    code: Lumaris.exitCode,
    line: document.getElementById('ended').hidden ? '' : document.getElementById('end-line').innerText,
    canvasHidden: document.getElementById('screen').hidden,
    tones: Lumaris.tones,
    times: Lumaris.toneTimes,
    live: document.getElementById('screen-text').innerText,
    // What the page shows outside its main landmark (scripts aside).
    outside: [...document.body.querySelectorAll('*')]
      .filter((e) => !e.closest('main') && e.tagName !== 'SCRIPT' && e.tagName !== 'TEXTAREA')
      .map((e) => e.tagName + (e.id ? '#' + e.id : '')),
    mains: document.querySelectorAll('main').length,
  }));
  check(end.code === 0, 'Quit ends the program with exit code 0', `exit code ${end.code}`);
  check(/has ended/.test(end.line) && /Start again/.test(end.line) && end.canvasHidden,
    'the page says in one line that the tutorial has ended and offers to start again', JSON.stringify(end.line));
  check(end.live === '', 'once the tutorial has ended the live region holds nothing of the last screen',
    JSON.stringify(end.live));
  check(end.mains === 1 && end.outside.length === 0, 'everything on the page is within its one main landmark',
    `${end.mains} main, outside: ${end.outside.join(', ')}`);
  await page.close();
  return { tones: end.tones, times: end.times, errors };
}

// The screen's area on the page (beside the bar of controls), in CSS pixels.
function viewRect(page) {
  return page.evaluate(() => {
    const b = document.getElementById('view').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
}

// In whole-pixel mode (the bar's toggle), at each device pixel ratio, a
// screenshot of the page shows every screen pixel as a square of whole
// device pixels, centred on black in the screen's area.
async function sharpPixels(browser, url, ratio, width, height) {
  const { page, errors } = await openPage(browser, url, { width, height, deviceScaleFactor: ratio });
  await sleep(500);
  await page.click('#pixels');
  const pressed = await page.evaluate(() => document.getElementById('pixels').getAttribute('aria-pressed'));
  await page.keyboard.press('1');
  const want = readShot('ray-optics');
  const { bad } = await settleOn(page, want, 8000);
  const shot = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
  const W = shot.width;
  const view = await viewRect(page);
  const vx = Math.round(view.left * ratio), vy = Math.round(view.top * ratio);
  const vw = Math.round(view.width * ratio), vh = Math.round(view.height * ratio);
  const scale = Math.max(1, Math.floor(Math.min(vw / 640, vh / 480)));
  const left = vx + Math.floor((vw - 640 * scale) / 2);
  const top = vy + Math.floor((vh - 480 * scale) / 2);
  let wrong = 0;
  for (let y = vy; y < vy + vh; y++) {
    for (let x = vx; x < vx + vw; x++) {
      const sx = Math.floor((x - left) / scale);
      const sy = Math.floor((y - top) / scale);
      const inside = x >= left && y >= top && sx < 640 && sy < 480;
      const i = (y * W + x) * 4;
      const j = (sy * 640 + sx) * 4;
      const r = inside ? want.data[j] : 0;
      const g = inside ? want.data[j + 1] : 0;
      const b = inside ? want.data[j + 2] : 0;
      if (shot.data[i] !== r || shot.data[i + 1] !== g || shot.data[i + 2] !== b) wrong++;
    }
  }
  if (!check(pressed === 'true' && bad === 0 && wrong === 0 && errors.length === 0,
    `whole pixels, device pixel ratio ${ratio} (${vw} x ${vh}): scale ${scale}, every screen pixel a sharp square at (${left}, ${top})`,
    `toggle pressed ${pressed}, ${wrong} device pixels wrong, canvas ${bad}, ${errors.join('; ')}`)) {
    save(shot, `ratio-${ratio}-page.png`);
  }
  // The choice is kept for the next visit; pressed again, the screen fills its area again.
  await page.click('#pixels');
  await sleep(300);
  const again = await page.evaluate(() => [document.getElementById('pixels').getAttribute('aria-pressed'),
    document.getElementById('screen').getBoundingClientRect().width]);
  const fill = Math.min(vw, (vh * 4) / 3) / ratio;
  check(again[0] === 'false' && Math.abs(again[1] - fill) < 1,
    `whole pixels off again: the screen fills its area (${fill.toFixed(1)} pixels wide)`, JSON.stringify(again));
  await page.close();
}

// The screen as sharp-bilinear scaling shows it filling a w x h box: each
// screen pixel made a k x k square (k the next whole scale up), that image
// sampled bilinearly at each device pixel's centre. RGB, 3 bytes a pixel.
function sharpScaled(want, w, h) {
  const taps = (n, size) => {
    const k = Math.ceil(n / size);
    return Array.from({ length: n }, (_, d) => {
      const u = ((d + 0.5) * size * k) / n - 0.5;
      const i = Math.max(0, Math.floor(u));
      return [Math.floor(i / k), Math.floor(Math.min(i + 1, size * k - 1) / k), u - Math.floor(u)];
    });
  };
  const cols = taps(w, 640), rows = taps(h, 480);
  const out = Buffer.alloc(w * h * 3);
  for (let y = 0; y < h; y++) {
    const [r0, r1, fy] = rows[y];
    for (let x = 0; x < w; x++) {
      const [c0, c1, fx] = cols[x];
      for (let ch = 0; ch < 3; ch++) {
        const at = (r, c) => want.data[(r * 640 + c) * 4 + ch];
        const top = at(r0, c0) * (1 - fx) + at(r0, c1) * fx;
        const bottom = at(r1, c0) * (1 - fx) + at(r1, c1) * fx;
        out[(y * w + x) * 3 + ch] = Math.round(top * (1 - fy) + bottom * fy);
      }
    }
  }
  return out;
}

// Filling its area (the default), the screen takes the largest 4:3 box of
// the area at any scale; at a scale between whole numbers it is scaled
// sharply: the screenshot is the sharp-bilinear picture of the replay's
// screen, every device pixel within a few levels of it, nothing mixed
// beyond the edge between two screen pixels.
async function fitSharply(browser, url) {
  const { page, errors } = await openPage(browser, url, { width: 1366, height: 768, deviceScaleFactor: 1 });
  await sleep(500);
  await page.keyboard.press('1');
  const want = readShot('ray-optics');
  const { bad } = await settleOn(page, want, 8000);
  const shot = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return [b.left, b.top, b.width, b.height];
  });
  const [left, top, w, h] = r.map(Math.round);
  const expect = sharpScaled(want, w, h);
  let far = 0, off = 0;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = ((y + top) * shot.width + x + left) * 4;
      let worst = 0;
      for (let ch = 0; ch < 3; ch++) worst = Math.max(worst, Math.abs(shot.data[i + ch] - expect[(y * w + x) * 3 + ch]));
      if (worst > 2) off++;
      if (worst > 24) far++;
    }
  }
  if (!check(w === 1024 && h === 768 && bad === 0 && far === 0 && off <= w * h / 1000 && errors.length === 0,
    'filling a 1366 x 768 page: the screen is 1024 x 768 (scale 1.6), scaled sharply',
    `screen ${r.join(',')}, canvas ${bad}, ${off} device pixels off by more than 2 levels, ${far} by more than 24; ${errors.join('; ')}`)) {
    save(shot, 'fit-1366-page.png');
  }
  await page.close();
}

// At the sizes students' machines have, the screen fills the largest 4:3
// box of the page that the bar of controls leaves, and the bar's buttons
// are at least 44 CSS pixels each way; a phone held upright says to turn it.
async function fitSizes(browser, url) {
  const cases = [
    // [what, width, height, ratio, touch, screen width, screen height, the turn hint shown]
    ['a 1366 x 768 Chromebook', 1366, 768, 1, false, 1024, 768, false],
    ['an iPad upright', 768, 1024, 2, true, 768, 576, false],
    ['an iPad sideways', 1024, 768, 2, true, 968, 726, false],
    ['a phone upright', 390, 844, 3, true, 390, 292.3, true],
    ['a phone sideways', 844, 390, 3, true, 520, 390, false],
  ];
  for (const [what, width, height, ratio, touch, sw, sh, turn] of cases) {
    const { page, errors } = await openPage(browser, url, { width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch });
    await sleep(300);
    const got = await page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      const buttons = [...document.querySelectorAll('#bar button')].map((e) => e.getBoundingClientRect());
      const hint = document.getElementById('turn');
      const shown = getComputedStyle(hint).display !== 'none';
      const h = hint.getBoundingClientRect();
      return { w: b.width, h: b.height, left: b.left, top: b.top, right: b.right, bottom: b.bottom,
        smallest: Math.min(...buttons.map((r) => Math.min(r.width, r.height))),
        overlap: buttons.some((r) => r.left < b.right && r.right > b.left && r.top < b.bottom && r.bottom > b.top),
        turn: shown, hintClear: !shown || h.bottom <= b.top };
    });
    check(Math.abs(got.w - sw) < 1 && Math.abs(got.h - sh) < 1 && got.smallest >= 44 && !got.overlap &&
      got.turn === turn && got.hintClear && errors.length === 0,
      `${what} (${width} x ${height}): the screen is ${sw} x ${sh}, the bar's buttons 44 pixels or more and outside it` +
      (turn ? ', and a hint says to turn the device' : ''),
      `${JSON.stringify(got)}; ${errors.join('; ')}`);
    await page.close();
  }
}

// A button held on the eye experiment's control repeats; when the page
// loses the focus the button is let go, and the repeats stop.
async function focusLoss(browser, url) {
  const { page, errors } = await openPage(browser, url, { width: 800, height: 600 });
  await sleep(1000);
  for (const k of ['3', '1', '1', 'Space', 'Space', 'Space']) {
    await page.keyboard.press(k);
    await sleep(1200);
  }
  const frames = () => page.evaluate(() => Lumaris.frames);
  const p = await pagePoint(page, 540, 274);  // F More Farsighted
  await page.mouse.move(p.x, p.y);
  const before = await frames();
  await page.mouse.down();
  await sleep(700);
  const held = await frames();
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await sleep(300);
  const after = await frames();
  await sleep(600);
  const later = await frames();
  await page.mouse.up();
  check(held > before + 2 && later === after && errors.length === 0,
    'a held button repeats, and losing the focus lets it go',
    `frames ${before} at the press, ${held} while held, ${after} and ${later} after the blur; ${errors.join('; ')}`);
  await page.close();
}

// The Snell experiment's readout of the angle, as the live region reads it.
async function angleRead(page) {
  const deadline = Date.now() + 5000;
  let last = null;
  for (;;) {
    await sleep(200);
    const line = await page.evaluate(() => [...document.getElementById('screen-text').children]
      .map((row) => row.textContent).find((t) => t.startsWith('\u03B81 =')) || '');
    if (line && line === last) return line;
    last = line;
    if (Date.now() > deadline) return line;
  }
}

// The replay runner's readout after `line` on the Snell experiment.
function replayAngle(line) {
  const file = path.join(work, 'angle.txt');
  replay(['wait 1000', 'key 1', 'wait 600', 'key 1', 'wait 600', 'key 3', 'wait 600', 'key Right', 'wait 1000',
    line, 'wait 1500', `text "${file}"`], 'angle');
  return fs.readFileSync(file, 'utf8').split('\n').find((t) => t.startsWith('\u03B81 =')) || '';
}

// A finger's slow tap (350 ms) on a button is one step, as a click is; a
// finger held a second repeats from 450 ms on at the mouse's beat: 11
// repeats by 975 ms, as a hold of 800 ms gives the runner (repeats from 250).
async function touchTiming(browser, url) {
  const bigger = [560, 126];  // (B) Bigger on the Snell experiment
  const cases = [
    ['a slow tap of 350 ms', 350, `click left ${bigger[0]} ${bigger[1]}`],
    ['a finger held 975 ms', 975, `hold left ${bigger[0]} ${bigger[1]} 800`],
  ];
  for (const [what, ms, line] of cases) {
    const { page, errors } = await openPage(browser, url, { width: 800, height: 600, hasTouch: true, isMobile: true });
    await sleep(800);
    for (const k of ['1', '1', '3', 'ArrowRight']) {
      await page.keyboard.press(k);
      await sleep(900);
    }
    const before = await angleRead(page);
    const p = await pagePoint(page, bigger[0], bigger[1]);
    await page.touchscreen.touchStart(p.x, p.y);
    await sleep(ms);
    await page.touchscreen.touchEnd();
    const after = await angleRead(page);
    const want = replayAngle(line);
    check(before !== after && after === want && errors.length === 0, `${what} on a button gives what "${line}" gives the runner`,
      `before ${JSON.stringify(before)}, after ${JSON.stringify(after)}, the runner ${JSON.stringify(want)}; ${errors.join('; ')}`);
    await page.close();
  }
}

// A window smaller than the screen shows all of it, shrunk to fit, and a
// click still lands on the screen pixel under it.
async function smallWindow(browser, url) {
  const { page, errors } = await openPage(browser, url, { width: 480, height: 400 });
  await sleep(500);
  const rect = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return [b.left, b.top, b.width, b.height].map(Math.round).join(',');
  });
  const p = await pagePoint(page, 300, 255);  // RAY OPTICS on the main menu
  await page.mouse.click(p.x, p.y);
  const { bad } = await settleOn(page, readShot('ray-optics'), 8000);
  // The bar takes 56 pixels below the screen's area (480 x 344).
  check(rect === '11,0,458,344' && bad === 0 && errors.length === 0,
    'a 480 x 400 page shows the whole screen shrunk to 458 x 344 above the bar, and clicks land where they should',
    `canvas at ${rect}, ${bad} pixels differ after the click; ${errors.join('; ')}`);
  await page.close();
}

// Alt+Enter, and a double-click on the black border, switch full screen on
// and off; a double-click on the screen itself does not.
async function fullScreen(browser, url) {
  const { page, errors } = await openPage(browser, url, { width: 800, height: 600 });
  const isFull = () => page.evaluate(() => document.fullscreenElement?.id || '');
  const waitFull = async (want) => {
    for (let i = 0; i < 30 && (await isFull()) !== want; i++) await sleep(100);
    return isFull();
  };
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  const on = await waitFull('stage');
  // The black border beside the screen, in its area.
  const view = await viewRect(page);
  const screen = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { left: b.left, top: b.top };
  });
  const border = screen.left - view.left >= 4 ? [view.left + (screen.left - view.left) / 2, view.top + view.height / 2]
    : [view.left + view.width / 2, view.top + (screen.top - view.top) / 2];
  await page.mouse.click(border[0], border[1], { clickCount: 2 });
  const off = await waitFull('');
  await page.mouse.click(400, 300, { clickCount: 2 });
  await sleep(500);
  const still = await isFull();
  check(on === 'stage' && off === '' && still === '' && errors.length === 0,
    'Alt+Enter and a double-click on the border toggle full screen',
    `after Alt+Enter "${on}", after the border "${off}", after the screen "${still}"; ${errors.join('; ')}`);
  await page.close();
}

// A hidden tab paints nothing, though the main menu animates, and its
// program takes a turn about once a second only; shown again, it paints
// and animates on at once.
async function hiddenTab(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(`${url}?seed=${kSeed}`);
  await firstFrame(page);
  await sleep(500);
  // The program's turns: every wait of it sleeps through Lumaris.sleep.
  await page.evaluate(() => {
    window.turns = 0;
    const sleep = Lumaris.sleep;
    Lumaris.sleep = (ms) => {
      window.turns++;
      return sleep(ms);
    };
  });
  await sleep(500);
  const visibleTurns = await page.evaluate(() => window.turns);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  const hidden = await page.evaluate(() => [Lumaris.frames, document.visibilityState, window.turns]);
  await sleep(2000);
  const later = await page.evaluate(() => [Lumaris.frames, window.turns]);
  await page.bringToFront();
  await sleep(500);
  const shown = await page.evaluate(() => [Lumaris.frames, window.turns]);
  check(hidden[1] === 'hidden' && later[0] === hidden[0] && shown[0] > later[0],
    'a hidden tab paints nothing and paints on when shown again',
    `${hidden[1]}: ${hidden[0]} frames, two seconds later ${later[0]}, shown again ${shown[0]}`);
  const hiddenTurns = later[1] - hidden[2];
  check(visibleTurns > 20 && hiddenTurns <= 4 && shown[1] - later[1] > 20,
    'a hidden tab\'s animating main menu takes a turn about once a second, and goes on as before when shown',
    `${visibleTurns} turns in half a second shown, ${hiddenTurns} in two seconds hidden, ${shown[1] - later[1]} in half a second shown again`);
  await other.close();
  await page.close();
}

// ---- the student's place, kept for a reload ----

const sessionKey = `lumaris-session?seed=${kSeed}`;
const keptText = (page) => page.evaluate((key) => sessionStorage.getItem(key), sessionKey);

// Into the Snell's law experiment by keys, clicks and a right click, its
// readouts changed: a reload, or Back and Forward, shows that very screen
// again, played back unseen from the kept session; the kept session is a
// recording that the replay runner plays to the same screen, and the page
// goes on recording after it.
async function keptPlace(browser, url) {
  const upTo = kWalk.findIndex((s) => s.shot === 'snell-paged') + 1;
  const want = readShot('snell-paged');
  for (const [how, away] of [
    ['a reload', (page) => page.reload()],
    ['Back and Forward', async (page) => {
      await page.goto('about:blank');
      await page.goBack();
    }],
  ]) {
    const { page, errors } = await openPage(browser, url, { width: 800, height: 600, deviceScaleFactor: 1 });
    await sleep(1000);
    for (const step of kWalk.slice(0, upTo)) {
      await act(page, step);
      await sleep(1500);
    }
    const before = await settleOn(page, want, 8000);
    const text = await keptText(page);
    // A page the browser kept whole (its back-forward cache) comes back as
    // it was, this mark with it; any other is a new page, played back.
    await page.evaluate(() => {
      window.mark = true;
    });
    await away(page);
    await page.waitForFunction(() => window.mark || Lumaris.restored || Lumaris.dropped !== null, { timeout: 20000 })
      .catch(() => {});
    const state = await page.evaluate(() => ({ cached: !!window.mark, restored: Lumaris.restored, dropped: Lumaris.dropped }));
    const { bad, got } = await settleOn(page, want, 8000);
    if (!check(before.bad === 0 && (state.restored || state.cached) && state.dropped === null && bad === 0,
      `after ${how} in the middle of a lesson the page shows the screen the student left, pixel for pixel`,
      `before ${before.bad} pixels off, ${JSON.stringify(state)}, after ${bad} pixels differ`) && got) {
      save(got, `kept-${how.replace(/ /g, '-')}-page.png`);
    }
    // The kept session in the replay runner (its own seed in its header).
    const script = path.join(work, 'kept.txt');
    const shot = path.join(work, 'kept-end.png');
    // With time for the last key's screen to come, as the page has had.
    fs.writeFileSync(script, `${text || ''}wait 2000\n`);
    const run = spawnSync(replayExe, ['--shot-at-end', shot, script], { encoding: 'utf8' });
    const replayed = run.status === 0 ? mismatches(PNG.sync.read(fs.readFileSync(shot)), want) : -1;
    check(/^# seed 4242$/m.test(text || '') && /^key Right$/m.test(text || '') && /^click right 300 352$/m.test(text || '') &&
      replayed === 0, `the session kept before ${how} is a recording that lumaris-replay plays to the same screen`,
      `exit ${run.status} ${run.stderr}, ${replayed} pixels differ; ${JSON.stringify(text)}`);
    // Recording goes on after the playback.
    await page.keyboard.press('+');
    await sleep(1000);
    const more = await keptText(page);
    check(more && more.startsWith(text) && /key \+\n$/.test(more),
      `after ${how} the page goes on keeping the session where it stood`, JSON.stringify(more && more.slice(text.length)));
    check(errors.length === 0, `no page error or warning around ${how}`, errors.join('; '));
    await page.close();
  }
}

// A kept session that does not play back cleanly is dropped and the page
// starts afresh: one that does not parse, one with a line no recording
// has, one without its seed, one that ends the program while it plays.
async function keptBroken(browser, url) {
  const header = `# Lumaris: a session kept by the page\n# seed ${kSeed}\n# edition complete\n`;
  for (const [what, text] of [
    ['that does not parse', 'this is not a recording\nkey\n'],
    ['with a screenshot line', `${header}wait 100\nkey 1\nshot "x.png"\n`],
    ['without its seed', '# edition complete\nwait 100\nkey 1\n'],
    ['that ends the program', `${header}wait 500\nkey 5\nwait 100\n`],
  ]) {
    const { page } = await openPage(browser, url, { width: 800, height: 600, deviceScaleFactor: 1 });
    const said = [];
    page.on('console', (m) => {
      if (/kept session was dropped/.test(m.text())) said.push(m.text());
    });
    await page.evaluate((key, t) => sessionStorage.setItem(key, t), sessionKey, text);
    await page.reload();
    await firstFrame(page);
    await page.waitForFunction(() => document.getElementById('screen-text').firstElementChild?.textContent === 'LUMARIS',
      { timeout: 10000 }).catch(() => {});
    const state = await page.evaluate((key) => ({
      first: document.getElementById('screen-text').firstElementChild?.textContent,
      restored: Lumaris.restored,
      kept: sessionStorage.getItem(key),
      exit: Lumaris.exitCode,
    }), sessionKey);
    check(said.length === 1 && state.first === 'LUMARIS' && !state.restored && state.exit === null &&
      /^# Lumaris .*\n# seed \d+\n/.test(state.kept || '') && !/^(key|wait|shot)/m.test(state.kept || ''),
      `a kept session ${what} is dropped and the page starts afresh at the main menu`,
      `${said.join('; ')}; ${JSON.stringify(state)}`);
    await page.close();
  }
}

// The end of the tutorial drops the kept session, and "Start again" starts
// a fresh one. (On the way, the first key of the session: the audio
// context is not made on its path, but soon after it.)
async function keptEnd(browser, url) {
  const { page } = await openPage(browser, url, { width: 800, height: 600, deviceScaleFactor: 1 });
  await sleep(1000);
  await page.evaluate(() => {
    document.addEventListener('keydown', () => {
      window.soundAtKey = Lumaris.soundState();
    }, { once: true });
  });
  await page.keyboard.press('1');
  await sleep(1500);
  const sound = await page.evaluate(() => [window.soundAtKey, Lumaris.soundState()]);
  check(sound[0] === 'none' && sound[1] === 'running',
    'the first key of a session leaves the audio context to be made after its screen is up',
    `at the key ${sound[0]}, a second and a half later ${sound[1]}`);
  const during = await keptText(page);
  await page.keyboard.press('Escape');
  await sleep(1500);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => Lumaris.exitCode !== null, { timeout: 10000 }).catch(() => {});
  const ended = await keptText(page);
  check(/^key 1$/m.test(during || '') && ended === null, 'the end of the tutorial drops the kept session',
    `during: ${JSON.stringify(during)}, after the end: ${JSON.stringify(ended)}`);
  await page.click('#again');
  await firstFrame(page);
  await sleep(1000);
  const again = await page.evaluate((key) => ({ restored: Lumaris.restored, kept: sessionStorage.getItem(key) }), sessionKey);
  check(!again.restored && /^# seed \d+$/m.test(again.kept || '') && !/^key/m.test(again.kept || ''),
    '"Start again" starts the tutorial afresh, with a fresh kept session', JSON.stringify(again));
  await page.close();
}

// Opened straight from disk, as a teacher tries a downloaded copy.
async function fromDisk(browser) {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  await page.setViewport({ width: 700, height: 500 });
  const file = pathToFileURL(path.join(webDir, 'index.html'));
  await page.goto(`${file.href}?seed=${kSeed}`);
  await firstFrame(page);
  await sleep(500);
  await page.keyboard.press('1');
  const { bad } = await settleOn(page, readShot('ray-optics'), 8000);
  check(bad === 0 && errors.length === 0, 'the page works opened from disk (file:)', `${bad} pixels differ; ${errors.join('; ')}`);
  await page.close();
}

async function main() {
  const replay = runReplay();
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const walked = await walkTheTutorial(browser, server.url);
    check(JSON.stringify(walked.tones) === JSON.stringify(replay.tones),
      `the tones come in the same order as in the replay (${replay.tones.length} changes)`,
      `page ${walked.tones.length}: ${walked.tones.slice(0, 40).join(',')} / replay ${replay.tones.length}: ${replay.tones.slice(0, 40).join(',')}`);
    // Within a run of tones (a click, a chime, a sweep) each lasts as long as
    // in the replay, to the millisecond: the speaker plays them on the
    // program's clock, however the browser's timers fell.
    const lengths = [];
    for (let i = 0; i + 1 < replay.times.length && i + 1 < walked.times.length; i++) {
      const want = replay.times[i + 1] - replay.times[i];
      if (want <= 200) lengths.push([want, walked.times[i + 1] - walked.times[i]]);
    }
    const off = lengths.filter(([want, got]) => Math.abs(want - got) > 0.5);
    check(lengths.length > 0 && off.length === 0,
      `each tone lasts as long as in the replay (${lengths.length} lengths)`,
      off.slice(0, 10).map(([w, g]) => `${w} ms played as ${g.toFixed(3)} ms`).join(', '));
    check(walked.errors.length === 0, 'no page error while walking', walked.errors.join('; '));
    for (const [ratio, w, h] of [[1, 800, 600], [1.25, 1100, 800], [2, 760, 520]]) {
      await sharpPixels(browser, server.url, ratio, w, h);
    }
    await fitSharply(browser, server.url);
    await fitSizes(browser, server.url);
    await smallWindow(browser, server.url);
    await touchTiming(browser, server.url);
    await focusLoss(browser, server.url);
    await fullScreen(browser, server.url);
    await hiddenTab(browser, server.url);
    await keptPlace(browser, server.url);
    await keptBroken(browser, server.url);
    await keptEnd(browser, server.url);
    await fromDisk(browser);
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${tally.passes} passed, ${tally.failures} failed`);
  if (tally.failures === 0) {
    fs.rmSync(work, { recursive: true, force: true });
  } else {
    console.log(`the replay's script, trace and screenshots: ${work}; differing screens: ${out}`);
  }
  process.exit(tally.failures === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
