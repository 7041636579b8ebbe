// The game in a real browser (Debian's Chromium, headless, driven by puppeteer-core): as a phone
// (360 × 640 CSS pixels at device scale 2, touch) and as a desktop (mouse). The page is served
// the way scripts/web.sh serves it. Each part plays through the browser's own input events:
//   phone    the loading scene reaches the home; a level is played by touch drags to the score
//            dialog; a reload right after the winning drop keeps the star; the page starts again
//            offline from its service worker; frames per second over 5 s of play
//   desktop  the same level played with the mouse
//   refused  a browser that keeps no data: the game plays and says progress can't be saved
//   http     a simulated device's start-up check and cross-promotion over the browser's fetch,
//            from a server that allows the page (CORS) and from one that does not
// and no page logs an error. Screenshots of the home and the play screen go to OUT.
//
//   node browser_test.js PAGE_DIR OUT_DIR [PROMOTION_DIR]
// (the http part runs with the sample promotion of a native build, PROMOTION_DIR)
// Exit status 0 passed, 1 failed, 77 skipped (Chromium cannot start here: one line says why).
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [pageDir, outDir, promoDir] = process.argv.slice(2);
const SKIP = 77;
const CHROMIUM = process.env.HEXFIT_CHROMIUM || '/usr/bin/chromium';

let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  console.error('puppeteer-core is not installed (scripts/test.sh installs it): ' + e.message);
  process.exit(1);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
  return ok;
}

// --- servers on 127.0.0.1: the page's, as scripts/web.sh runs it, and a simulated device's
let serverCount = 0;
function startServer(script = path.join(__dirname, '../../scripts/web_serve.py'),
                     args = ['--root', pageDir, '--port', '0']) {
  const portFile = path.join(os.tmpdir(), `hexfit-web-port-${process.pid}-${serverCount++}`);
  const server = childProcess.spawn('python3', [script, ...args, '--port-file', portFile],
    { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, HEXFIT_SERVE_QUIET: '1' } });
  server.requests = [];
  server.stderr.setEncoding('utf8');
  server.stderr.on('data', (text) => {
    for (const line of text.split('\n')) {
      if (line.startsWith('promo_server: ')) server.requests.push(line);
      else if (line.trim()) process.stderr.write(line + '\n');
    }
  });
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const poll = () => {
      if (fs.existsSync(portFile) && fs.readFileSync(portFile, 'utf8').trim()) {
        const port = fs.readFileSync(portFile, 'utf8').trim();
        fs.unlinkSync(portFile);
        resolve({ server, url: `http://127.0.0.1:${port}/` });
      } else if (Date.now() - started > 10000) {
        reject(new Error('the page server did not start'));
      } else {
        setTimeout(poll, 50);
      }
    };
    poll();
  });
}

// --- the game, asked through the page
const shown = (page, p) => page.evaluate((q) => Module.ccall('hexfit_shown', 'number', ['string'], [q]) === 1, p);
const textOf = (page, p) => page.evaluate((q) => Module.ccall('hexfit_text', 'string', ['string'], [q]), p);

async function waitShown(page, p, timeout = 15000) {
  try {
    await page.waitForFunction((q) => window.Module && Module.calledRun &&
      Module.ccall('hexfit_shown', 'number', ['string'], [q]) === 1, { timeout, polling: 20 }, p);
    return true;
  } catch (e) {
    return false;
  }
}

// A screen takes taps once its opening animation has played, as a player would wait for it.
async function waitReady(page, p, timeout) {
  if (!(await waitShown(page, p, timeout))) return false;
  await sleep(1000);
  return true;
}

// Page (CSS) pixels of a layout point: the canvas fills the page and the 720 × 1280 layout is
// letterboxed into it.
async function toPage(page, x, y) {
  return page.evaluate((lx, ly) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const s = Math.min(r.width / 720, r.height / 1280);
    return { x: r.left + (r.width - 720 * s) / 2 + lx * s, y: r.top + (r.height - 1280 * s) / 2 + ly * s };
  }, x, y);
}

async function pointOf(page, p) {
  const text = await page.evaluate((q) => Module.ccall('hexfit_layout_point', 'string', ['string'], [q]), p);
  if (!text) return null;
  const [x, y] = text.split(' ').map(Number);
  return toPage(page, x, y);
}

// Waits until the game has run `n` more frames, so that what was fed is seen whatever the
// machine's speed (a busy machine runs fewer frames in the same time).
async function waitFrames(page, n) {
  const from = await page.evaluate(() => Module.ccall('hexfit_frames', 'number', [], []));
  await page.waitForFunction((f, k) => Module.ccall('hexfit_frames', 'number', [], []) >= f + k,
    { timeout: 10000, polling: 5 }, from, n);
}

// One tap of the input this page has: a finger on a phone, the mouse's button on a desktop.
async function tap(page, p, touch) {
  const at = await pointOf(page, p);
  if (!at) return check(false, `${p} is shown to be tapped`);
  if (touch) {
    await page.touchscreen.touchStart(at.x, at.y);
    await waitFrames(page, 2);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await waitFrames(page, 2);
    await page.mouse.up();
  }
  await waitFrames(page, 2);
  await sleep(300);
  return true;
}

// Drags every piece of the level on the play screen onto its cells, as a player would; true
// when no piece is left in the tray.
async function playLevel(page, touch) {
  for (let piece = 0; piece < 20; piece++) {
    const plan = await page.evaluate(() => Module.ccall('hexfit_next_drag', 'string', [], []));
    if (!plan) return true;
    const [x1, y1, x2, y2] = plan.split(' ').map(Number);
    const from = await toPage(page, x1, y1);
    const to = await toPage(page, x2, y2);
    if (touch) await page.touchscreen.touchStart(from.x, from.y);
    else {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
    }
    await waitFrames(page, 2);
    for (let i = 1; i <= 12; i++) {
      const x = from.x + ((to.x - from.x) * i) / 12;
      const y = from.y + ((to.y - from.y) * i) / 12;
      if (touch) await page.touchscreen.touchMove(x, y);
      else await page.mouse.move(x, y);
      await waitFrames(page, 1);
    }
    // A rest where it lies, so the piece's overlap test sees it there, as a player's hand would.
    await waitFrames(page, 3);
    if (touch) await page.touchscreen.touchEnd();
    else await page.mouse.up();
    // The piece snaps in at the next frame; after the last one the caller may reload at once.
    await waitFrames(page, 2);
  }
  return false;
}

// A finger (or the mouse) holding the first piece of the tray and moving it about for `ms`,
// then letting it go where it was taken, so it goes back to the tray.
async function holdAPiece(page, touch, ms) {
  const plan = await page.evaluate(() => Module.ccall('hexfit_next_drag', 'string', [], []));
  if (!plan) return;
  const [x1, y1] = plan.split(' ').map(Number);
  const from = await toPage(page, x1, y1);
  if (touch) await page.touchscreen.touchStart(from.x, from.y);
  else {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
  }
  const t0 = Date.now();
  for (let i = 0; Date.now() - t0 < ms; i++) {
    const x = from.x + 30 * Math.cos(i / 8);
    const y = from.y + 20 * Math.sin(i / 8);
    if (touch) await page.touchscreen.touchMove(x, y);
    else await page.mouse.move(x, y);
    await sleep(16);
  }
  if (touch) {
    await page.touchscreen.touchMove(from.x, from.y);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(from.x, from.y);
    await page.mouse.up();
  }
  await sleep(500);
}

function watchConsole(page, name, errors) {
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`${name}: console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`${name}: page error: ${e.message || e}`));
}

async function openGame(context, url, device, name, errors, before) {
  const page = await context.newPage();
  watchConsole(page, name, errors);
  if (device) await page.emulate(device);
  if (before) await page.evaluateOnNewDocument(before);
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  const home = await waitShown(page, 'UIHome');
  return { page, home, ms: Date.now() - t0 };
}

// The daily gift greets a first start of the day; its OK leaves the home.
async function toHome(page, touch) {
  if (await waitReady(page, 'UITipDailyLogin/OKBtn', 3000)) await tap(page, 'UITipDailyLogin/OKBtn', touch);
  await sleep(500);
  return (await shown(page, 'UIHome/Play')) && !(await shown(page, 'UITipDailyLogin'));
}

async function toFirstLevel(page, touch) {
  await tap(page, 'UIHome/Play', touch);
  if (!check(await waitReady(page, 'UIMenuVertical', 5000), 'the mode menu opens')) return false;
  await tap(page, 'UIMenuVertical/UIMenuItemVertical1/OnClick', touch);
  if (!check(await waitReady(page, 'UILevel', 5000), 'the level list opens')) return false;
  await tap(page, 'UILevel/UILevelItem1/OnClick', touch);
  return check(await waitReady(page, 'UIGame', 5000), 'the play screen opens');
}

// Frames a second over `ms` of what `during` does: the browser's animation frames and the
// game's own frames.
async function measureFps(page, ms, during) {
  const counting = page.evaluate((span) => new Promise((resolve) => {
    const frames0 = Module.ccall('hexfit_frames', 'number', [], []);
    const t0 = performance.now();
    let n = 0;
    const step = () => {
      n++;
      const t = performance.now() - t0;
      if (t < span) requestAnimationFrame(step);
      else resolve({ raf: (n * 1000) / t, game: ((Module.ccall('hexfit_frames', 'number', [], []) - frames0) * 1000) / t });
    };
    requestAnimationFrame(step);
  }), ms);
  await during();
  return counting;
}

// The loudest sample the game's sound output gave over `ms` (SDL's audio node, listened to).
async function soundLevel(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    const sdl = Module.SDL2;
    if (!sdl || !sdl.audio || !sdl.audio.scriptProcessorNode) return resolve(-1);
    const analyser = sdl.audioContext.createAnalyser();
    analyser.fftSize = 2048;
    sdl.audio.scriptProcessorNode.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let peak = 0;
    const t0 = performance.now();
    const timer = setInterval(() => {
      analyser.getFloatTimeDomainData(samples);
      for (const v of samples) peak = Math.max(peak, Math.abs(v));
      if (performance.now() - t0 > span) {
        clearInterval(timer);
        sdl.audio.scriptProcessorNode.disconnect(analyser);
        resolve(peak);
      }
    }, 20);
  }), ms);
}

// One tap is one press, though a browser may report a touch twice (as a touch and as a mouse):
// the music switch flips once per tap, and the music follows it.
async function musicSwitch(page) {
  await tap(page, 'UIHome/Option', true);
  if (!check(await waitReady(page, 'UIOption', 5000), 'phone: the options open')) return;
  check((await soundLevel(page, 600)) > 0.01, 'phone: the music plays');
  await tap(page, 'UIOption/ToggleMusic', true);
  check(!(await shown(page, 'UIOption/ToggleMusic/On')), 'phone: one tap turns the music switch off, once');
  await sleep(600);  // the tap's click sound ends
  check((await soundLevel(page, 600)) === 0, 'phone: with the switch off, no music sounds');
  await tap(page, 'UIOption/ToggleMusic', true);
  check(await shown(page, 'UIOption/ToggleMusic/On'), 'phone: the next tap turns it on again');
  check((await soundLevel(page, 600)) > 0.01, 'phone: and the music plays again');
  await tap(page, 'UIOption/DoClose', true);
  check(await waitReady(page, 'UIHome/Play', 5000), 'phone: the options close onto the home');
}

async function phone(browser, url, errors) {
  const device = { viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36' };
  // The browser's own profile (new for this test), not a private one: a private window can
  // install nothing.
  const context = browser.defaultBrowserContext();
  const { page, home, ms } = await openGame(context, url, device, 'phone', errors);
  if (!check(home, `phone: the loading scene reaches the home (${ms} ms)`)) return;
  check(await toHome(page, true), 'phone: the daily gift closes by touch onto the home');
  await page.screenshot({ path: path.join(outDir, 'web-phone-home.png') });
  check((await page.evaluate(() => document.getElementById('canvas').width)) === 720,
    'phone: the canvas has the device\'s pixels (360 CSS pixels at scale 2)');
  // What the browser needs to offer "add to home screen": manifest, icons, service worker.
  const cdp = await page.createCDPSession();
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'phone: the page can be installed on the home screen' +
    (installabilityErrors.length ? ` (${JSON.stringify(installabilityErrors)})` : ''));
  await cdp.detach();
  await musicSwitch(page);
  if (!(await toFirstLevel(page, true))) return;
  await page.screenshot({ path: path.join(outDir, 'web-phone-play.png') });
  const fps = await measureFps(page, 5000, () => holdAPiece(page, true, 4800));
  check(await playLevel(page, true), 'phone: every piece is dragged onto the board by touch');
  // The win was stored in the frame the board filled, and a commit reaches the browser's storage
  // within a tenth of a second: the page is reloaded then, long before the result shows.
  await sleep(100);
  const synced = await page.evaluate(() => [Module.hexfitStorage.slowestSyncMs, Module.hexfitStorage.lastSyncMs]);
  await page.reload({ waitUntil: 'load' });
  check(await waitShown(page, 'UIHome'), 'phone: the reload after the win reaches the home');
  await toHome(page, true);
  await tap(page, 'UIHome/Play', true);
  await waitReady(page, 'UIMenuVertical', 5000);
  check((await textOf(page, 'UIMenuVertical/mStarNum')) === '1',
    'phone: the star won just before the reload is kept');
  console.log(`a commit reached the browser's storage after ${synced[1].toFixed(1)} ms (the win's), ` +
    `${synced[0].toFixed(1)} ms at the longest`);
  console.log(`fps over 5 s of play: ${fps.raf.toFixed(1)} animation frames, ${fps.game.toFixed(1)} game frames a second`);
  check(fps.game >= 30, 'phone: the game runs at least 30 frames a second (goal 60)');
  // The service worker keeps the page's files: it starts with the network gone.
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  check(await waitShown(page, 'UIHome'), 'phone: offline, the page starts from its service worker');
  await page.setOfflineMode(false);
  await page.close();
}

async function scoreDialog(page, touch, name) {
  if (!(await toFirstLevel(page, touch))) return;
  check(await playLevel(page, touch), `${name}: every piece is dragged onto the board`);
  check(await waitShown(page, 'UITipScore', 8000), `${name}: the score dialog follows the win`);
}

async function desktop(browser, url, errors) {
  const device = { viewport: { width: 1280, height: 800, deviceScaleFactor: 1 },
    userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130 Safari/537.36' };
  const context = await browser.createBrowserContext();
  const { page, home, ms } = await openGame(context, url, device, 'desktop', errors);
  if (!check(home, `desktop: the loading scene reaches the home (${ms} ms)`)) return;
  check(await toHome(page, false), 'desktop: the daily gift closes by mouse onto the home');
  await page.screenshot({ path: path.join(outDir, 'web-desktop-home.png') });
  // The back key: Escape, and the browser's back button. The game holds it back while the
  // first achievement's banner lies over the screen.
  await page.waitForFunction(() => Module.ccall('hexfit_shown', 'number', ['string'],
    ['UITipTopNewAchievement']) === 0, { timeout: 15000, polling: 50 });
  for (const [how, press] of [['Escape', () => page.keyboard.press('Escape')],
    ['the browser\'s back button', () => page.evaluate(() => history.back())]]) {
    await tap(page, 'UIHome/Play', false);
    await waitReady(page, 'UIMenuVertical', 5000);
    await press();
    await sleep(1000);
    check(!(await shown(page, 'UIMenuVertical')) && (await shown(page, 'UIHome/Play')),
      `desktop: ${how} leads back from the mode menu to the home`);
  }
  // The page's size changes (a window resized, a phone turned): the game follows it.
  await page.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
  await waitFrames(page, 3);
  check((await page.evaluate(() => document.getElementById('canvas').width)) === 900,
    'desktop: the canvas follows the page\'s new size');
  await scoreDialog(page, false, 'desktop');
  await context.close();
}

async function refused(browser, url, errors) {
  const context = await browser.createBrowserContext();
  const refuse = () => {
    IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  };
  const device = { viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' };
  const { page, home } = await openGame(context, url, device, 'refused', errors, refuse);
  if (!check(home, 'refused storage: the game still reaches the home')) return;
  check(await waitShown(page, 'UITipNoSave', 5000), 'refused storage: the notice says progress can\'t be saved');
  await context.close();
}

// A simulated device whose check and cross-promotion go to `server`; the game's log lines that
// the page prints go to `lines`.
async function deviceRun(browser, server, lines, errors, name) {
  const profile = JSON.stringify({
    params: { ad_provider: 'own=1', ad_opts: 'banner_on=0;full_on=1;video_on=0;rewardedvideo_on=0',
      full_opts_extra: 'times=1;delay=0', full_opts: 'own_f=100', ip_filter: `exe=1;check=${server}/check/0` },
    promo_server: `${server}/static/`, packages: ['com.velmar.hexfit'] });
  const context = await browser.createBrowserContext();
  const before = (files) => {
    window.hexfitFiles = files;
    window.hexfitArguments = ['--device', '/device/profile.json'];
  };
  const page = await context.newPage();
  watchConsole(page, name, errors);
  page.on('console', (m) => lines.push(m.text()));
  await page.evaluateOnNewDocument(before, { '/device/profile.json': profile });
  await page.goto(pageUrl, { waitUntil: 'load' });
  const home = await waitShown(page, 'UIHome');
  return { context, page, home };
}

// The debugger (F9) says what cross-promotion has; `want` is the text waited for.
async function promotionSays(page, want, timeout) {
  await page.keyboard.press('F9');
  const said = await page.waitForFunction((w) =>
    Module.ccall('hexfit_text', 'string', ['string'], ['AdDebugger/Promotion']) === w,
  { timeout, polling: 100 }, want).then(() => true, () => false);
  const text = await textOf(page, 'AdDebugger/Promotion');
  await page.keyboard.press('F9');
  return { said, text };
}

async function http(browser, errors) {
  if (!promoDir || !fs.existsSync(path.join(promoDir, 'remote_config'))) {
    check(false, `http: the sample promotion is in ${promoDir} (a native build draws it)`);
    return;
  }
  const script = path.join(__dirname, 'promo_server.py');
  const allowing = await startServer(script, ['--root', promoDir, '--cors']);
  const refusing = await startServer(script, ['--root', promoDir]);
  try {
    let lines = [];
    let run = await deviceRun(browser, allowing.url.replace(/\/$/, ''), lines, errors, 'http');
    if (check(run.home, 'http: the game on a simulated device reaches the home')) {
      const { said, text } = await promotionSays(run.page, '7 of 7 pictures, 6 of 6 icons cached', 20000);
      check(said, `http: from a server that allows the page, every picture and icon is fetched and cached ("${text}")`);
      check(allowing.server.requests.some((r) => /GET \/check\/0\S* 200/.test(r)), 'http: the start-up check was sent');
    }
    await run.context.close();
    lines = [];
    const pageErrors = [];
    run = await deviceRun(browser, refusing.url.replace(/\/$/, ''), lines, pageErrors, 'http refused');
    if (check(run.home, 'http: with a server that does not allow the page, the game still reaches the home')) {
      for (let i = 0; i < 100 && !lines.some((l) => l.includes('CORS')); i++) await sleep(100);
      check(lines.some((l) => l.includes('CORS')), 'http: the log says the server does not allow this page (CORS)');
      check(refusing.server.requests.length > 0, 'http: the requests did reach that server');
    }
    await run.context.close();
    // The browser itself reports each refused answer as an error; those are what was asked for.
    for (const e of pageErrors) if (!/CORS|Access-Control|net::ERR_FAILED/.test(e)) errors.push(e);
  } finally {
    allowing.server.kill();
    refusing.server.kill();
  }
}

let pageUrl = '';

async function main() {
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) {
    console.error(`no page in ${pageDir}: build it with bash scripts/web.sh --build`);
    process.exit(1);
  }
  fs.mkdirSync(outDir, { recursive: true });
  let browser;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hexfit-chromium-'));
  try {
    browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profile,
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'] });
  } catch (e) {
    console.log(`web tests skipped: Chromium cannot start here (${String(e.message || e).split('\n')[0]})`);
    process.exit(SKIP);
  }
  const { server, url } = await startServer();
  pageUrl = url;
  const errors = [];
  try {
    // HEXFIT_WEB_PARTS=desktop,http runs only those parts (while working on one).
    const parts = (process.env.HEXFIT_WEB_PARTS || 'phone,desktop,refused,http').split(',');
    if (parts.includes('phone')) await phone(browser, url, errors);
    if (parts.includes('desktop')) await desktop(browser, url, errors);
    if (parts.includes('refused')) await refused(browser, url, errors);
    if (parts.includes('http')) await http(browser, errors);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  for (const e of errors) console.log(e);
  check(errors.length === 0, 'no page logged an error');
  console.log(failures.length ? `${failures.length} failed` : 'all passed');
  process.exit(failures.length ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
