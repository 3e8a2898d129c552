// The screen's text in headless Chromium, beside the replay runner's `text`.
// Once the Snell's law page is shown, the live region holds its lines (its
// first body line among them) and the canvas is labelled with its title; in
// the experiment, a changed readout rewrites its line of the region and the
// picture's, described anew (so a screen reader reads those, not the whole
// screen again); Ctrl+C puts the screen's text on the clipboard and reaches
// nothing in the program; the quiz reads its heading apart from its answers,
// and a choice is heard at once, with the answer chosen and the right one.
//
// usage: node tests/web/screen_text_test.mjs REPLAY_EXE WEB_DIR
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, launchChromium, serveFolder, sleep, tally } from './browser.mjs';

const [replayExe, webDirArg] = process.argv.slice(2);
if (!replayExe || !webDirArg) {
  console.error('usage: screen_text_test.mjs REPLAY_EXE WEB_DIR');
  process.exit(2);
}
const webDir = path.resolve(webDirArg);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumaris-web-text-'));
const kSeed = 4242;
const kFirstLine = "Snell's law is a relation between the angles of a ray on the two";
const kReadout = '\u03B82 =  27  n2 = 1.58';


// The replay runner's reading of the three screens: the Snell's law page,
// the experiment, the experiment after "+".
function replayTexts() {
  const names = ['page', 'experiment', 'index-up'];
  const lines = ['wait 1000', 'key 1', 'wait 2000', 'key 1', 'wait 2000', 'key 3', 'wait 2000',
    `text "${path.join(work, 'page.txt')}"`, 'key Right', 'wait 2000',
    `text "${path.join(work, 'experiment.txt')}"`, 'key +', 'wait 2000',
    `text "${path.join(work, 'index-up.txt')}"`];
  const script = path.join(work, 'walk.txt');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const run = spawnSync(replayExe, ['--seed', String(kSeed), script], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`lumaris-replay exited ${run.status}: ${run.stderr}`);
  const texts = {};
  for (const name of names) texts[name] = fs.readFileSync(path.join(work, `${name}.txt`), 'utf8');
  return texts;
}

const linesOf = (text) => text.split('\n').filter((line) => line !== '');

// The live region's lines, the canvas's role and label.
function readPage(page) {
  return page.evaluate(() => {
    const region = document.getElementById('screen-text');
    const canvas = document.getElementById('screen');
    return {
      lines: [...region.children].map((row) => row.textContent),
      live: region.getAttribute('aria-live'),
      role: canvas.getAttribute('role'),
      label: canvas.getAttribute('aria-label'),
    };
  });
}

// Waits until the canvas is labelled `title` and has stood still for half a
// second (the main menu, which never stands still, for a second after its
// label came), so that the screen reads keys by then; the page's state then.
async function waitForTitle(page, title, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  const animated = title === 'LUMARIS' || title === 'LUMARIS DEMO';
  let frames = -1;
  let stillSince = Date.now();
  let labelSince = 0;
  for (;;) {
    await sleep(100);
    const state = await readPage(page);
    if (state.label !== title) {
      if (Date.now() > deadline) throw new Error(`"${title}" never came; the page shows ${JSON.stringify(state)}`);
      labelSince = 0;
      continue;
    }
    if (!labelSince) labelSince = Date.now();
    const now = await page.evaluate(() => Lumaris.frames);
    if (now !== frames) {
      frames = now;
      stillSince = Date.now();
    }
    const settled = animated ? Date.now() - labelSince >= 1000 : Date.now() - stillSince >= 500;
    if (settled || Date.now() > deadline) return state;
  }
}

// From now on, every line of the region that is written anew.
function watchRegion(page) {
  return page.evaluate(() => {
    window.rewritten = [];
    const region = document.getElementById('screen-text');
    new MutationObserver((records) => {
      for (const r of records) {
        if (r.target === region) {
          for (const node of r.addedNodes) window.rewritten.push(node.textContent);
        } else {
          const row = r.target.nodeType === Node.TEXT_NODE ? r.target.parentNode : r.target;
          window.rewritten.push(row.textContent);
        }
      }
    }).observe(region, { childList: true, subtree: true, characterData: true });
  });
}

async function main() {
  const want = replayTexts();
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    await browser.defaultBrowserContext().overridePermissions(server.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.setViewport({ width: 800, height: 600 });
    await page.goto(`${server.url}?seed=${kSeed}`);
    await page.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0, { timeout: 20000 });
    const menu = await waitForTitle(page, 'LUMARIS');
    check(menu.live === 'polite' && menu.role === 'img' && menu.lines[0] === 'LUMARIS',
      'the main menu: a polite live region with its lines, the canvas an image named by its title',
      JSON.stringify(menu));
    check(await page.title() === 'Lumaris', 'the page is titled for the complete edition', await page.title());

    await page.keyboard.press('1');
    await waitForTitle(page, 'RAY OPTICS');
    await page.keyboard.press('1');
    await waitForTitle(page, 'BASIC RAY OPTICS');
    await page.keyboard.press('3');
    const snell = await waitForTitle(page, "Snell's  Law");
    check(snell.lines.includes(kFirstLine), "the live region holds the Snell's law page's first line",
      JSON.stringify(snell.lines));
    check(JSON.stringify(snell.lines) === JSON.stringify(linesOf(want.page)),
      'the region reads the page as the replay runner\'s text does', JSON.stringify(snell.lines));

    await page.keyboard.press('ArrowRight');
    const experiment = await waitForTitle(page, "Snell's  Law Experiment");
    check(JSON.stringify(experiment.lines) === JSON.stringify(linesOf(want.experiment)),
      'the experiment is read as a new screen', JSON.stringify(experiment.lines));

    await watchRegion(page);
    await page.keyboard.press('+');
    const deadline = Date.now() + 20000;
    let after = await readPage(page);
    while (!after.lines.includes(kReadout) && Date.now() < deadline) {
      await sleep(100);
      after = await readPage(page);
    }
    await sleep(500);
    after = await readPage(page);
    const rewritten = [...new Set(await page.evaluate(() => window.rewritten))];
    // The readout's line and the picture's, described again with the new angle.
    const before = linesOf(want.experiment);
    const changed = linesOf(want['index-up']).filter((line) => !before.includes(line));
    check(changed.includes(kReadout) && changed.length === 2 &&
      JSON.stringify(rewritten) === JSON.stringify(changed),
      'a changed readout is announced as its line, with the picture it changes', JSON.stringify(rewritten));
    check(JSON.stringify(after.lines) === JSON.stringify(linesOf(want['index-up'])),
      'and the region reads the whole experiment as the replay runner does', JSON.stringify(after.lines));

    // Ctrl+C: the clipboard holds the screen's text; the program saw no key.
    const frames = await page.evaluate(() => Lumaris.frames);
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await sleep(500);
    const clip = await page.evaluate(() => navigator.clipboard.readText());
    check(clip === want['index-up'], 'Ctrl+C puts the screen\'s text on the clipboard as UTF-8 lines',
      JSON.stringify(clip));
    const still = await page.evaluate(() => ({ frames: Lumaris.frames, copies: Lumaris.copies }));
    check(still.copies === 1 && still.frames === frames, 'and reaches nothing in the program',
      `${still.copies} copies, ${still.frames - frames} frames painted since`);
    check(errors.length === 0, 'no page error', errors.join('; '));

    // ?edition=demo: the demo edition, and the page titled for it.
    const demo = await browser.newPage();
    await demo.goto(`${server.url}?seed=${kSeed}&edition=demo`);
    await demo.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0, { timeout: 20000 });
    const demoMenu = await waitForTitle(demo, 'LUMARIS DEMO');
    check(demoMenu.lines.includes('4. ORDERING') && await demo.title() === 'LUMARIS DEMO',
      '?edition=demo shows the demo edition\'s main menu under its title', JSON.stringify(demoMenu.lines));

    // ?topic=ID: the page starts in that topic.
    const topic = await browser.newPage();
    await topic.goto(`${server.url}?seed=${kSeed}&topic=ray/basic/refraction`);
    await topic.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0, { timeout: 20000 });
    const snellPage = await waitForTitle(topic, "Snell's  Law");
    check(snellPage.lines.includes(kFirstLine), '?topic= starts in that topic', JSON.stringify(snellPage.lines));

    // The quiz: a choice is heard at once, what was chosen and whether it was
    // right, before the mark's tones end and the page waits again with its bar.
    const quiz = await browser.newPage();
    await quiz.goto(`${server.url}?seed=${kSeed}&topic=ray/mirrors/kinds`);
    await quiz.waitForFunction(() => typeof Lumaris !== 'undefined' && Lumaris.frames > 0, { timeout: 20000 });
    await waitForTitle(quiz, 'Kinds of Mirrors');
    for (const key of ['Space', 'ArrowRight', 'ArrowRight']) {
      await quiz.keyboard.press(key);
      await sleep(1500);
    }
    let asked = await readPage(quiz);
    const quizDeadline = Date.now() + 20000;
    while (!asked.lines.includes('QUIZ') && Date.now() < quizDeadline) {
      await sleep(100);
      asked = await readPage(quiz);
    }
    const answers = asked.lines.slice(asked.lines.indexOf('QUIZ') + 1);
    check(asked.lines.includes('QUIZ') && answers.length === 5 &&
      answers.every((l, i) => l.startsWith(`${'ABCDE'[i]} `)),
      'the quiz is read with its heading apart from its five answers', JSON.stringify(asked.lines));
    await sleep(500);
    await watchRegion(quiz);
    await quiz.keyboard.press('B');
    const markDeadline = Date.now() + 20000;
    let marked = await readPage(quiz);
    while (!marked.lines.some((l) => l.startsWith('< Go Back')) && Date.now() < markDeadline) {
      await sleep(100);
      marked = await readPage(quiz);
    }
    const heard = await quiz.evaluate(() => window.rewritten);
    const mark = heard.findIndex((l) => /^(Right|Wrong)\. You chose B: /.test(l));
    const bar = heard.findIndex((l) => l.startsWith('< Go Back'));
    check(mark >= 0 && bar > mark && (heard[mark].startsWith('Right.') ||
      /The right answer is [A-E]: /.test(heard[mark])),
      'a choice is read out with the answer chosen (and the right one after a wrong choice) before the page waits again',
      JSON.stringify(heard));
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${tally.passes} passed, ${tally.failures} failed`);
  if (tally.failures === 0) fs.rmSync(work, { recursive: true, force: true });
  process.exit(tally.failures === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
