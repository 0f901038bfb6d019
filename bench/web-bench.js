// 16 MiB of random bytes formatted by the page in Chromium (from the file
// chosen to the lines ready for Download, as the page measures it) against the native bin2db into
// /dev/null, in one run, rounds interleaved. Prints both speeds and the
// page's share of the native one; the goal is at least a half.
// Usage: node bench/web-bench.js PAGE BIN2DB [ROUNDS]   (from tests/web/'s node_modules)
'use strict';

const {chromium} = require(require.resolve('playwright-core', {paths: [__dirname + '/../tests/web']}));
const {spawnSync} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [pagePath, bin2db, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const size = 16 << 20;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvant-web-bench-'));
const input = path.join(work, 'random.bin');
fs.writeFileSync(input, crypto.randomBytes(size));
const mibPerSecond = (seconds) => size / (1 << 20) / seconds;

(async () => {
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
  const page = await (await browser.newContext()).newPage();
  page.setDefaultTimeout(600000);
  await page.goto('file://' + path.resolve(pagePath));
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const web = [], native = [];
  for (let round = 0; round < rounds; round++) {
    let start = process.hrtime.bigint();
    const run = spawnSync('sh', ['-c', '"$0" "$1" > /dev/null', path.resolve(bin2db), input]);
    if (run.status !== 0) throw new Error('bin2db failed: ' + run.stderr);
    native.push(Number(process.hrtime.bigint() - start) / 1e9);

    // A new file each round, so that the page converts it again.
    const name = path.join(work, `random-${round}.bin`);
    fs.copyFileSync(input, name);
    await page.setInputFiles('#file', name);
    await page.waitForFunction(() => document.body.dataset.started === document.body.dataset.finished &&
                                     document.body.dataset.state === 'done');
    // The page's own time, from the file chosen to the lines ready.
    web.push(Number(await page.getAttribute('body', 'data-elapsed')) / 1000);
    console.log(`round ${round + 1}: page ${web[round].toFixed(2)} s, bin2db ${native[round].toFixed(2)} s`);
  }
  await browser.close();
  fs.rmSync(work, {recursive: true, force: true});
  const best = (list) => Math.min(...list);
  console.log(`16 MiB, best of ${rounds}: page ${mibPerSecond(best(web)).toFixed(1)} MiB/s, ` +
              `bin2db ${mibPerSecond(best(native)).toFixed(1)} MiB/s: ` +
              `the page at ${(100 * best(native) / best(web)).toFixed(0)}% of native speed`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
