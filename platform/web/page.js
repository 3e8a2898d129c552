// The page around the tutorial: the canvas it paints, the timers its waits
// sleep on, the speaker, the seed, the edition, and the line that says it has ended.
// The program (lumaris.js, loaded at the end) calls these through `Lumaris`; tests read
// `Lumaris.tones`, `Lumaris.toneTimes`, `Lumaris.frames` and `Lumaris.exitCode`.
'use strict';

var Lumaris = (function () {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const ended = document.getElementById('ended');
  let image = null;

  // ---- screen ----

  // The program's 640 x 480 pixels land on `source`; the canvas shown holds
  // them `zoom` times larger, each screen pixel a zoom x zoom square.
  const source = document.createElement('canvas');
  source.width = 640;
  source.height = 480;
  const sourceContext = source.getContext('2d', { alpha: false });
  let zoom = 1;

  // Puts the box (x, y, w, h) of the 640 x 480 RGBA pixels at `ptr` on the canvas.
  function paint(heap, ptr, x, y, w, h) {
    if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== ptr) {
      image = new ImageData(new Uint8ClampedArray(heap.buffer, ptr, 640 * 480 * 4), 640, 480);
    }
    sourceContext.putImageData(image, 0, 0, x, y, w, h);
    context.imageSmoothingEnabled = false;
    context.drawImage(source, x, y, w, h, x * zoom, y * zoom, w * zoom, h * zoom);
    api.frames++;
  }

  // The canvas's place and size on the stage, in CSS pixels, and its pixels:
  // `k` device pixels a screen pixel. The place is a translation, not left
  // and top: layout rounds those to 1/64 of a CSS pixel, which at ratios
  // like 1.25 falls between device pixels and blurs the screen's edge.
  // Sharp: shown at exactly its own pixels (a whole-number scale); else
  // smoothed to its size by the browser, which makes the screen's square
  // pixels of a scale between whole numbers, or shrinks it below 1. Returns
  // true when the canvas's pixels were made anew (all of it to be painted).
  function place(left, top, width, height, k, sharp) {
    const s = canvas.style;
    s.imageRendering = sharp ? 'pixelated' : 'auto';
    s.transform = `translate(${left}px, ${top}px)`;
    s.width = width + 'px';
    s.height = height + 'px';
    if (k === zoom && canvas.width === 640 * k) return false;
    zoom = k;
    canvas.width = 640 * k;
    canvas.height = 480 * k;
    return true;
  }

  // Whole pixels (the bar's toggle, kept for the next visit): the screen at
  // the largest whole number of device pixels per screen pixel that fits;
  // otherwise it fills its area at any scale.
  let whole = false;
  try {
    whole = window.localStorage.getItem('lumaris-pixels') === 'whole';
  } catch (err) {
    // No storage (a page from disk in some browsers): the default.
  }
  function wholePixels() {
    return whole ? 1 : 0;
  }

  const loading = document.getElementById('loading');

  function showScreen(shown) {
    canvas.hidden = !shown;
    if (shown) loading.hidden = true;
  }

  function cursor(visible) {
    canvas.style.cursor = visible ? '' : 'none';
  }

  // A promise the page starts whose failure changes nothing (full screen or
  // sound refused): caught, so that it is no error of the page.
  function quiet(promise) {
    if (promise && typeof promise.catch === 'function') promise.catch(() => {});
  }

  // Alt+Enter, or a double-click on the border: the stage full screen, or
  // back. Full screen is asked for only in answer to the user's own input
  // (the browser refuses it otherwise, with a warning); a refusal for any
  // other reason (a frame that may not) is caught, and the page stays as it is.
  function fullScreen() {
    const stage = document.getElementById('stage');
    try {
      if (document.fullscreenElement || document.webkitFullscreenElement) {
        quiet(document.exitFullscreen ? document.exitFullscreen() : document.webkitExitFullscreen());
      } else if (navigator.userActivation && !navigator.userActivation.isActive) {
        // Not the user's input: nothing to ask for.
      } else if (stage.requestFullscreen) {
        quiet(stage.requestFullscreen());
      } else if (stage.webkitRequestFullscreen) {
        stage.webkitRequestFullscreen();
      }
    } catch (err) {
      // Refused at once: nothing to undo.
    }
  }

  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  // A touch on the screen is the program's left button (input.cpp): it
  // neither scrolls nor zooms nor turns into mouse events. A touch event
  // that may not be cancelled (the browser has begun a gesture of its own)
  // is left alone: cancelling it would only be refused with a warning.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    canvas.addEventListener(type, (e) => {
      if (e.cancelable) e.preventDefault();
    }, { passive: false });
  }
  // A release outside the canvas, even outside the window, comes back to it.
  canvas.addEventListener('pointerdown', (e) => {
    try {
      canvas.setPointerCapture(e.pointerId);
    } catch (err) {
      // The pointer may already be gone.
    }
  });

  // ---- the bar of controls ----

  // A button pressed with the pointer gives the focus back, so that the
  // keys the student types next reach the tutorial; reached with Tab it
  // keeps the focus, and Enter or Space press it.
  function onPress(id, act) {
    const button = document.getElementById(id);
    button.addEventListener('click', (e) => {
      act(button);
      if (e.detail > 0) button.blur();
    });
    return button;
  }
  const fullButton = onPress('full', () => fullScreen());
  for (const type of ['fullscreenchange', 'webkitfullscreenchange']) {
    document.addEventListener(type, () => {
      const on = !!(document.fullscreenElement || document.webkitFullscreenElement);
      fullButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    });
  }
  onPress('sound', (button) => {
    sound.muted = !sound.muted;
    button.setAttribute('aria-pressed', sound.muted ? 'false' : 'true');
    if (sound.muted && sound.gain) sound.gain.gain.cancelScheduledValues(0);
    if (sound.muted && sound.gain) sound.gain.gain.value = 0;
  });
  const pixelsButton = onPress('pixels', (button) => {
    whole = !whole;
    button.setAttribute('aria-pressed', whole ? 'true' : 'false');
    try {
      window.localStorage.setItem('lumaris-pixels', whole ? 'whole' : 'fit');
    } catch (err) {
      // Not kept: it holds for this visit.
    }
    window.dispatchEvent(new Event('resize'));
  });
  pixelsButton.setAttribute('aria-pressed', whole ? 'true' : 'false');
  // Whether a key belongs to the page rather than the tutorial: Enter and
  // Space press the control that has the keyboard's focus.
  function keyForPage(key) {
    const focused = document.activeElement;
    return (key === 'Enter' || key === ' ') && !!focused && focused.tagName === 'BUTTON';
  }
  // A change of the display's pixel density (the page zoomed, the window
  // moved to another display) places the screen anew, as a resize does.
  function watchDensity() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener('change', () => {
      window.dispatchEvent(new Event('resize'));
      watchDensity();
    }, { once: true });
  }
  if (window.matchMedia) watchDensity();

  // ---- waits ----

  // A wait of the program hands the browser its turn: on a timer of whole
  // milliseconds, never shorter than asked (the program's pacing absorbs a
  // late wake-up, while an early one would cost another turn), or, when it
  // only yields, on a message, which comes at once; input ends either early.
  const channel = new MessageChannel();
  let wakeUp = null;
  let timer = 0;
  channel.port1.onmessage = () => wake();
  // A hidden tab's polls sleep long; shown again, the program goes on at once.
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) wake();
  });

  function sleep(ms) {
    return new Promise((resolve) => {
      wakeUp = resolve;
      if (ms > 0) {
        timer = setTimeout(wake, Math.ceil(ms));
      } else {
        channel.port2.postMessage(0);
      }
    });
  }

  function wake() {
    if (!wakeUp) return;
    clearTimeout(timer);
    const resolve = wakeUp;
    wakeUp = null;
    resolve();
  }

  // ---- speaker ----

  // Square waves on the audio clock, kDelay behind the program, so that
  // every tone lasts exactly as the program's clock says. The context
  // starts at the first key, click or tap that the browser counts as the
  // user's (it allows sound only then: a context made at any other input,
  // a finger going down among them, would only be refused with a warning)
  // and suspends after a stretch of silence. Making a context opens the
  // sound device, which takes tens of milliseconds: it is made once the
  // program has answered the input, when its screen has been painted and
  // has then stood still for two frames, or a second after the input at the
  // latest (an animating screen; the browser's allowance lasts longer). A
  // tone that the program started before then sounds from there.
  const kDelay = 0.04;     // s behind the program
  const kLevel = 0.1;      // a moderate volume
  const kSilence = 2000;   // ms of silence before the context suspends
  const sound = {
    ctx: null, osc: null, gain: null, offset: 0, last: 0, hz: 0, idleTimer: 0, muted: false,
    wanted: 0,         // the program's tone now (0: off), kept while there is no context
    starting: false,   // a start is on its way, after the next frame
  };

  function makeSound() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (sound.ctx || !AudioContext) return;
    try {
      const ctx = new AudioContext();
      const osc = ctx.createOscillator();
      const gain = ctx.createGain();
      osc.type = 'square';
      gain.gain.value = 0;
      osc.connect(gain).connect(ctx.destination);
      osc.start();
      Object.assign(sound, { ctx, osc, gain });
    } catch (err) {
      sound.ctx = null;  // no sound on this machine: the tutorial runs silent
      return;
    }
    if (sound.wanted > 0) tone(sound.wanted, performance.now(), false);
  }

  function startSound() {
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    if (sound.ctx) {
      if (sound.ctx.state === 'suspended') quiet(sound.ctx.resume());
      return;
    }
    if (sound.starting) return;
    sound.starting = true;
    const latest = performance.now() + 1000;
    let frames = api.frames, painted = false, still = 0;
    const frame = () => {
      if (api.frames !== frames) {
        frames = api.frames;
        painted = true;
        still = 0;
      } else if (painted) {
        still++;
      }
      if (still < 2 && performance.now() < latest) {
        requestAnimationFrame(frame);
        return;
      }
      setTimeout(() => {
        sound.starting = false;
        makeSound();
      }, 0);
    };
    requestAnimationFrame(frame);
  }
  for (const type of ['keydown', 'pointerdown', 'pointerup', 'touchend']) {
    window.addEventListener(type, startSound, true);
  }

  // The tone becomes hz (0: off) at `atMs` on the page's clock.
  // `record`: a change of the program's (not a context catching up).
  function tone(hz, atMs, record = true) {
    if (record) {
      api.tones.push(hz);
      api.toneTimes.push(atMs);
    }
    sound.wanted = hz;
    const ctx = sound.ctx;
    if (!ctx) return;
    if (ctx.state === 'suspended') quiet(ctx.resume());
    // Out of silence, with everything before played, the program's clock is
    // tied to the audio clock afresh, kDelay ahead of what plays now.
    if (sound.hz === 0 && ctx.currentTime >= sound.last) {
      sound.offset = ctx.currentTime + kDelay - atMs / 1000;
    }
    const at = Math.max(atMs / 1000 + sound.offset, sound.last, ctx.currentTime);
    if (hz > 0) {
      // One oscillator throughout: a change of pitch goes on from the phase it reached.
      sound.osc.frequency.setValueAtTime(hz, at);
      sound.gain.gain.setValueAtTime(sound.muted ? 0 : kLevel, at);
    } else {
      sound.gain.gain.setValueAtTime(0, at);
    }
    sound.last = at;
    sound.hz = hz;
    clearTimeout(sound.idleTimer);
    if (hz === 0) {
      const wait = kSilence + (at - ctx.currentTime) * 1000;
      sound.idleTimer = setTimeout(() => {
        if (sound.hz === 0 && ctx.state === 'running') quiet(ctx.suspend());
      }, wait);
    }
  }

  // ---- the screen's text: screen readers and the clipboard ----

  const region = document.getElementById('screen-text');

  function lineOf(text) {
    const line = document.createElement('div');
    line.textContent = text;
    return line;
  }

  // The screen's lines (joined by newlines) once a screen waits for input;
  // `title` names the canvas. A new screen (`whole`) replaces every line of
  // the live region, so it is read from the top; on the same screen only the
  // lines that differ are rewritten in their places, and only they are read.
  function screenText(title, text, whole) {
    canvas.setAttribute('aria-label', title || document.title);
    const lines = text === '' ? [] : text.split('\n');
    if (whole) {
      region.replaceChildren(...lines.map(lineOf));
    } else {
      const rows = region.children;
      lines.forEach((line, i) => {
        if (i >= rows.length) {
          region.appendChild(lineOf(line));
        } else if (rows[i].textContent !== line) {
          rows[i].textContent = line;
        }
      });
      while (rows.length > lines.length) region.lastElementChild.remove();
    }
  }

  // Ctrl+C: the screen's text onto the clipboard. Within the key's own
  // handler, so that the browser allows it; a page opened from disk (no
  // clipboard interface there) copies through a hidden text field.
  function copyText(text) {
    api.copies++;
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).catch(() => copyThroughField(text));
    } else {
      copyThroughField(text);
    }
  }

  function copyThroughField(text) {
    const field = document.createElement('textarea');
    field.value = text;
    field.className = 'unseen';
    field.setAttribute('aria-hidden', 'true');
    document.body.appendChild(field);
    field.select();
    try {
      document.execCommand('copy');
    } finally {
      field.remove();
    }
  }

  // ---- the student's place, kept for a reload ----

  // The session so far, as a replay script in lumaris --record's form, in
  // the tab's session storage under this page's address (another edition,
  // topic or seed keeps its own): a reload, or Back and Forward to the
  // page, plays it back unseen and shows the screen the student left. The
  // end of the tutorial and "Start again" drop it; so does a session that
  // does not play back (the page then starts afresh), and one that the
  // storage cannot hold any more (the next visit starts afresh).
  const sessionKey = 'lumaris-session' + window.location.search;
  let kept = '';
  let keeping = true;

  function store(action) {
    try {
      return action(window.sessionStorage);
    } catch (err) {
      return null;  // no storage (a page from disk in some browsers, a full one): nothing kept
    }
  }

  function keptSession() {
    const text = store((s) => s.getItem(sessionKey));
    if (text !== null) kept = text;
    return text;
  }

  function keep(text) {
    if (!keeping) return;
    kept += text;
    if (store((s) => (s.setItem(sessionKey, kept), true)) === null) dropSession();
  }

  function keepAfresh() {
    keeping = true;
    kept = '';
    store((s) => s.removeItem(sessionKey));
  }

  function dropSession() {
    keeping = false;
    kept = '';
    store((s) => s.removeItem(sessionKey));
  }

  // A kept session that did not play back: dropped, and the page starts
  // afresh (at once, when the program has not started from it).
  function keptUnplayable(why, started) {
    console.log(`The kept session was dropped: ${why}.`);
    api.dropped = why;
    api.restoring = false;
    dropSession();
    if (started) window.location.reload();
  }

  function restoreStarts() {
    api.restoring = true;
  }

  function playedBack() {
    api.restoring = false;
    api.restored = true;
  }

  // ---- start and end ----

  // ?edition=demo: the demo edition, as the replay runner's --edition demo;
  // anything else is the complete edition. The page is titled for it.
  const demoEdition = new URLSearchParams(window.location.search).get('edition') === 'demo';
  if (demoEdition) {
    document.title = 'LUMARIS DEMO';
    canvas.setAttribute('aria-label', document.title);
  }
  function demo() {
    return demoEdition ? 1 : 0;
  }

  // ?topic=ID: start in one topic, as the replay runner's --topic ID; an id
  // is letters, digits, "_", "-" and "/", anything else is ignored.
  function topic() {
    const given = new URLSearchParams(window.location.search).get('topic');
    return given !== null && /^[A-Za-z0-9_\/-]{1,200}$/.test(given) ? given : '';
  }

  // ?seed=N: the random generator's seed, as the replay runner's --seed N
  // takes it: plain decimal digits, 0 to 4294967295. Anything else is
  // refused in words on the page, and the program is not started (seedValue
  // null); without ?seed= the seed is chosen at random.
  const seedGiven = new URLSearchParams(window.location.search).get('seed');
  const seedValue = seedGiven === null ? Math.floor(Math.random() * 4294967296)
    : /^\d{1,20}$/.test(seedGiven) && BigInt(seedGiven) <= 4294967295n ? Number(seedGiven)
      : null;
  function seed() {
    return seedValue;
  }

  function textLine(text) {
    const line = document.createElement('div');
    line.textContent = text;
    document.getElementById('text').appendChild(line);
  }

  // The screen is gone: its last lines leave the live region, which the
  // end line replaces for a screen reader.
  function end(code) {
    api.exitCode = code;
    dropSession();
    region.replaceChildren();
    clearTimeout(sound.idleTimer);
    if (sound.ctx) setTimeout(() => quiet(sound.ctx.suspend()), 500);
    ended.hidden = false;
    document.getElementById('again').focus();
  }
  document.getElementById('again').addEventListener('click', () => {
    dropSession();
    window.location.reload();
  });

  const api = {
    paint, place, wholePixels, keyForPage, showScreen, cursor, fullScreen, sleep, wake, tone, seed, demo, topic,
    textLine, screenText, copyText, keptSession, keep, keepAfresh, keptUnplayable, restoreStarts, playedBack, dropSession,
    ended: end,
    restoring: false, // a kept session is being played back
    restored: false,  // a kept session was played back
    dropped: null,    // why a kept session was dropped
    tones: [],      // every tone change, in order (0: off)
    toneTimes: [],  // when each happens on the program's clock, in ms
    frames: 0,      // paints so far
    soundState: () => (sound.ctx ? sound.ctx.state : 'none'),  // the audio context's, or 'none'
    copies: 0,      // Ctrl+C presses taken
    exitCode: null, // set when the program has ended
    failed: null,   // what failed, when the program could not start
  };
  return api;
})();

// The program could not be fetched or started: the page says so in plain
// words, in place of the loading line, and stays as it is.
function lumarisFailed(what) {
  const loading = document.getElementById('loading');
  loading.setAttribute('role', 'alert');
  loading.replaceChildren();
  const line = document.createElement('div');
  line.textContent = `The tutorial could not start: ${what}.`;
  const hint = document.createElement('div');
  hint.textContent = 'Reloading the page may help. If it does not, the copy of the tutorial here may be ' +
    'incomplete: tell whoever gave you the link.';
  loading.append(line, hint);
  loading.hidden = false;
  document.getElementById('screen').hidden = true;
  Lumaris.failed = what;
  // A kept session must not bring the failure back at the next reload.
  Lumaris.dropSession();
}

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  // The program's WebAssembly could not be fetched or compiled, or the
  // program stopped with an error of its own.
  onAbort: () => lumarisFailed('its program file (lumaris.wasm) could not be loaded or run'),
};

// The program itself. Opened from disk, the page may not fetch lumaris.wasm,
// so it takes the copy that carries its wasm inside. An address whose seed
// is refused starts nothing: the page says why instead.
(function () {
  const given = new URLSearchParams(window.location.search).get('seed');
  if (Lumaris.seed() === null) {
    document.getElementById('loading').hidden = true;
    const refused = document.getElementById('refused');
    refused.textContent = `The seed in this page's address (?seed=) must be a whole number from 0 to ` +
      `4294967295, as lumaris-replay --seed takes it, not '${given}'. The tutorial has not started: ` +
      'give another seed, or none for a random one.';
    refused.hidden = false;
    return;
  }
  const script = document.createElement('script');
  script.src = window.location.protocol === 'file:' ? 'lumaris-offline.js' : 'lumaris.js';
  script.onerror = () => lumarisFailed(`its program file (${script.src.split('/').pop()}) could not be loaded`);
  document.body.appendChild(script);
})();
