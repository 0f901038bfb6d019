// The README's picture of the page: a 40-byte file's lines, 8 to a line,
// labelled "header", in lower-case hexadecimal, the NASM syntax chosen.
// Usage: node screenshot.js PAGE PNG
'use strict';

const {chromium} = require('playwright-core');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [pagePath, png] = process.argv.slice(2);
(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvant-shot-'));
  const header = Buffer.from([0x4d, 0x5a, 0x90, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0xff, 0xff, 0, 0, 0xb8, 0, 0, 0, 0, 0, 0, 0,
                              0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
  fs.writeFileSync(path.join(work, 'header.bin'), header);
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
  const page = await (await browser.newContext({locale: 'hu-HU', viewport: {width: 1120, height: 760}})).newPage();
  await page.goto('file://' + path.resolve(pagePath));
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.fill('#perLine', '8');
  await page.selectOption('#syntax', 'nasm');
  await page.setChecked('#lower', true);
  await page.fill('#label', 'header');
  await page.setInputFiles('#file', path.join(work, 'header.bin'));
  await page.waitForFunction(() => document.body.dataset.started === document.body.dataset.finished &&
                                   document.body.dataset.state === 'done');
  await page.screenshot({path: png});
  await browser.close();
  fs.rmSync(work, {recursive: true, force: true});
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
