// First starts of the page in headless Chromium: each run is a new browser context (no stored
// progress, no cached files), from the navigation to the home shown with its first frames drawn.
// Prints one JSON line: {"runs": [ms, ...]}.
//
//   node first_start.js URL RUNS
'use strict';
const puppeteer = require('puppeteer-core');

async function main() {
  const [url, runsText] = process.argv.slice(2);
  const runs = Number(runsText || 5);
  const browser = await puppeteer.launch({
    executablePath: process.env.HEXFIT_CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'] });
  const times = [];
  try {
    for (let i = 0; i < runs; i++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.emulate({ viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
        userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
      const t0 = Date.now();
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => window.Module && Module.calledRun &&
        Module.ccall('hexfit_shown', 'number', ['string'], ['UIHome']) === 1, { timeout: 30000, polling: 10 });
      times.push(Date.now() - t0);
      await context.close();
    }
  } finally {
    await browser.close();
  }
  console.log(JSON.stringify({ runs: times }));
}

main().catch((e) => {
  console.error(String(e.message || e).split('\n')[0]);
  process.exit(1);
});
