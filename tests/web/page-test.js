// The page in Debian's Chromium, driven through its own controls: every
// syntax with a table of option forms gives exactly the Linux bin2db's
// lines or message; each control changed alone, and each field typed into
// without being left, converts again; 0 values per line empties the lines;
// the messages that bin2db words in its options name the page's controls,
// in both languages; the reverse, of small texts and of a large one, a
// dropped file, Copy and Download, a large file, no request after load,
// and the English texts.
// Usage: node page-test.js PAGE BIN2DB
'use strict';

const {chromium} = require('playwright-core');
const {execFileSync, spawnSync} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const [page_, bin2db_] = process.argv.slice(2);
const pagePath = path.resolve(page_);
const bin2db = path.resolve(bin2db_);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvant-web-'));
let failures = 0;

function check(ok, what, detail) {
  if (ok) {
    console.log('ok     ' + what);
  } else {
    failures++;
    const shown = detail && detail.length > 2000 ? detail.slice(0, 2000) + '...' : detail;
    console.log('FAILED ' + what + (shown ? '\n' + shown : ''));
  }
}

// bin2db's answer for ARGS on the file NAME (or the files) in the work folder: its
// output, or its message without "bin2db: " and the hint after it.
function native(args, name) {
  const run = spawnSync(bin2db, [...args, ...[].concat(name)], {cwd: work, maxBuffer: 1 << 30});
  if (run.status === 0) return {text: run.stdout.toString('latin1')};
  return {error: run.stderr.toString().split('\n')[0].replace(/^bin2db: /, '')};
}

// Bytes that hold every value, then more of a fixed pattern.
const input = Buffer.alloc(300);
for (let i = 0; i < input.length; i++) input[i] = (i * 37 + (i >> 8)) & 0xff;
for (let i = 0; i < 256; i++) input[i] = i;
fs.writeFileSync(path.join(work, 'font.bin'), input);

// The option forms: how the page's controls are set, and bin2db's
// arguments for the same choices, written out apart.
const forms = [
  {name: 'defaults', controls: {}, args: []},
  {name: 'seven decimals with offsets', controls: {perLine: '7', base: 'dec', offsets: true},
   args: ['-n', '7', '--base', 'dec', '--offsets']},
  {name: 'binary under a label', controls: {base: 'bin', label: 'font'}, args: ['--base', 'bin', '--label', 'font']},
  {name: 'words, big-endian, lower case, CR LF',
   controls: {width: '2', order: 'big', lower: true, lineEnds: 'crlf', perLine: '5'},
   args: ['-w', '2', '--big-endian', '--lower', '--crlf', '-n', '5']},
  {name: 'longs of a part', controls: {width: '4', start: '0x10', length: '100', label: 'tbl'},
   args: ['-w', '4', '--skip', '0x10', '--length', '100', '--label', 'tbl']},
  {name: 'a label that is no name', controls: {label: '1st'}, args: ['--label', '1st']},
  {name: 'a start past the end', controls: {start: '400'}, args: ['--skip', '400']},
  {name: 'exported, named after the file', controls: {exported: true}, args: ['--export']},
  {name: 'a section, an alignment and a zero', controls: {label: 'font', section: 'x', align: '4', nul: true},
   args: ['--label', 'font', '--section', 'x', '--align', '4', '--nul']},
  {name: 'an alignment of three', controls: {align: '3'}, args: ['--align', '3']},
];
const defaults = {perLine: '16', base: 'hex', offsets: false, label: '', width: '1', order: 'little', lower: false,
                  lineEnds: 'lf', start: '', length: '', exported: false, nul: false, section: '', align: ''};

// Idle: no typing's conversion due, and the newest run finished.
const idle = () => !document.body.dataset.typing &&
                   document.body.dataset.started === document.body.dataset.finished &&
                   ['done', 'error', 'empty'].includes(document.body.dataset.state);

async function waitIdle(page) {
  await page.waitForFunction(idle);
}

// Whether `condition` came true in the page; its limit only ends a run
// whose condition never comes, as when a control makes no new lines.
async function until(page, condition, arg) {
  try {
    await page.waitForFunction(condition, arg, {timeout: 20000});
    return true;
  } catch (e) {
    if (e.name !== 'TimeoutError') throw e;
    return false;
  }
}

// The page's answer: its lines as Download saves them (the file that its
// button saves, read in the page: the browser lets a page start only so
// many downloads without a gesture of the user's between them), or its
// message.
async function answer(page) {
  await waitIdle(page);
  const state = await page.getAttribute('body', 'data-state');
  if (state === 'error') return {error: await page.textContent('#error')};
  if (state === 'empty') return {emptied: true};
  return {text: await page.evaluate(async () => new TextDecoder('latin1').decode(await (await result.blob()).arrayBuffer()))};
}

// Files dropped on the page, each [name, bytes], and written into the work
// folder for bin2db.
function drop(page, files) {
  for (const [name, bytes] of files) fs.writeFileSync(path.join(work, name), Buffer.from(bytes));
  return page.evaluate(async (files) => {
    const transfer = new DataTransfer();
    for (const [name, bytes] of files) transfer.items.add(new File([new Uint8Array(bytes)], name));
    document.querySelector('main').dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));
  }, files);
}

// Pasted lines read back with the reverse's `options` (syntax, target,
// order), and bin2db -r's arguments for them.
async function reverseOnPage(page, text, options) {
  await page.selectOption('#reverseSyntax', options.syntax || '');
  await page.selectOption('#reverseTarget', options.target || '');
  await page.selectOption('#reverseOrder', options.order || '');
  await page.fill('#reverseText', text);
  fs.writeFileSync(path.join(work, 'lines.txt'), text);
  const args = ['-r'];
  if (options.syntax) args.push('--syntax', options.syntax);
  if (options.target) args.push('--target', options.target);
  if (options.order) args.push('--' + options.order + '-endian');
  return args;
}

async function setControls(page, controls) {
  const all = {...defaults, ...controls};
  for (const id of ['perLine', 'label', 'start', 'length', 'section', 'align']) await page.fill('#' + id, all[id]);
  for (const id of ['base', 'width', 'order', 'lineEnds']) await page.selectOption('#' + id, all[id]);
  for (const id of ['offsets', 'lower', 'nul']) await page.setChecked('#' + id, all[id]);
  await page.setChecked('#export', all.exported);
  // A text field's value is taken when it is left, as a change.
  await page.dispatchEvent('#perLine', 'change');
}

(async () => {
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
  const context = await browser.newContext({locale: 'hu-HU', acceptDownloads: true,
                                            permissions: ['clipboard-read', 'clipboard-write']});
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, 'no script error', e.message));
  const requests = [];
  let loaded = false;
  page.on('request', (request) => loaded && requests.push(request.url()));
  await page.goto('file://' + pagePath);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  loaded = true;
  check(await page.textContent('label:has(#perLine) span') === 'Egy sorba írandó adatok:', 'Hungarian texts');

  // Every syntax, every form.
  await page.setInputFiles('#file', path.join(work, 'font.bin'));
  const syntaxes = await page.$$eval('#syntax option', (options) => options.map((o) => o.value));
  check(syntaxes.join(' ') === 'db ca65 acme dasm nasm masm gas sdcc avr rgbds c', 'the syntax list',
        syntaxes.join(' '));
  let compared = 0;
  for (const syntax of syntaxes) {
    await page.selectOption('#syntax', syntax);
    for (const form of forms) {
      await setControls(page, form.controls);
      const got = await answer(page);
      const want = native(['--syntax', syntax, ...form.args], 'font.bin');
      const same = JSON.stringify(got) === JSON.stringify(want);
      if (!same) check(false, `${syntax}, ${form.name}`, 'page:   ' + JSON.stringify(got) + '\nbin2db: ' + JSON.stringify(want));
      // The command the page shows, run by the shell beside the file,
      // writes the same lines; a refusal shows none.
      const command = await page.textContent('#command');
      if (want.text !== undefined) {
        const ran = command.startsWith('bin2db ')
          ? spawnSync('sh', ['-c', `'${bin2db}'` + command.slice(6)], {cwd: work, maxBuffer: 1 << 30}).stdout.toString('latin1')
          : null;
        if (ran !== want.text) check(false, `${syntax}, ${form.name}: the command writes the lines`, command);
      } else if (command !== '') {
        check(false, `${syntax}, ${form.name}: no command for a refusal`, command);
      }
      compared++;
    }
  }
  check(failures === 0, `${compared} forms equal to bin2db's, lines and refusals, and their commands write them`);

  // From labelled lines of GNU as words, each control changed alone, as a
  // user changes it, makes the lines again: bin2db's for those choices,
  // shown and downloaded, and not the lines before. The table holds every
  // control of the options.
  const base = {syntax: 'gas', controls: {width: '2', label: 'tbl'},
                args: ['--syntax', 'gas', '-w', '2', '--label', 'tbl']};
  const toBase = async () => {
    await page.selectOption('#syntax', base.syntax);
    await setControls(page, base.controls);
    return answer(page);
  };
  const startedRun = () => page.evaluate(() => Number(document.body.dataset.started));
  const ranAfter = (from) => until(page, (from) => Number(document.body.dataset.finished) > from &&
                                               document.body.dataset.started === document.body.dataset.finished &&
                                               !document.body.dataset.typing, from);
  const alone = [
    {id: 'perLine', value: '5', args: ['-n', '5']},
    {id: 'syntax', value: 'nasm', args: ['--syntax', 'nasm']},
    {id: 'base', value: 'dec', args: ['--base', 'dec']},
    {id: 'lower', value: true, args: ['--lower']},
    {id: 'width', value: '4', args: ['-w', '4']},
    {id: 'order', value: 'big', args: ['--big-endian']},
    {id: 'offsets', value: true, args: ['--offsets']},
    {id: 'label', value: 'font', args: ['--label', 'font']},
    {id: 'start', value: '3', args: ['--skip', '3']},
    {id: 'length', value: '9', args: ['--length', '9']},
    {id: 'export', value: true, args: ['--export']},
    {id: 'nul', value: true, args: ['--nul']},
    {id: 'section', value: 's', args: ['--section', 's']},
    {id: 'align', value: '4', args: ['--align', '4']},
    {id: 'lineEnds', value: 'crlf', args: ['--crlf']},
  ];
  const controlIds = await page.$$eval('#options input, #options select', (all) => all.map((e) => e.id));
  check(JSON.stringify([...controlIds].sort()) === JSON.stringify(alone.map((c) => c.id).sort()),
        'the table of controls changed alone holds every control', controlIds.join(' '));
  for (const c of alone) {
    const before = await toBase();
    const from = await startedRun();
    const kind = await page.$eval('#' + c.id, (e) => e.type);
    if (kind === 'checkbox') {
      await page.click('#' + c.id);
    } else if (kind.startsWith('select')) {
      await page.selectOption('#' + c.id, c.value);
    } else {
      // Typed, then left.
      await page.fill('#' + c.id, c.value);
      await page.press('#' + c.id, 'Tab');
    }
    const again = await ranAfter(from);
    const got = await answer(page);
    const want = native([...base.args, ...c.args], 'font.bin');
    const shown = await page.inputValue('#lines');
    check(again && typeof want.text === 'string' && want.text !== before.text &&
          JSON.stringify(got) === JSON.stringify(want) && shown === want.text.replace(/\r\n/g, '\n'),
          `${c.id} changed alone makes bin2db's lines again`,
          `converted again: ${again}\npage:   ${JSON.stringify(got)}\nbin2db: ${JSON.stringify(want)}`);
  }

  // A field typed into and not left makes its lines once the typing has
  // paused: the test waits for the page to show bin2db's. The field keeps
  // the focus and has had no change event. The table holds every field.
  const typedCases = [
    {id: 'perLine', value: '5', args: ['-n', '5']},
    {id: 'label', value: 'font', args: ['--label', 'font']},
    {id: 'start', value: '0x10', args: ['--skip', '0x10']},
    {id: 'length', value: '9', args: ['--length', '9']},
    {id: 'section', value: 's', args: ['--section', 's']},
    {id: 'align', value: '4', args: ['--align', '4']},
  ];
  const fieldIds = await page.$$eval('#options input:not([type=checkbox])', (all) => all.map((e) => e.id));
  check(JSON.stringify([...fieldIds].sort()) === JSON.stringify(typedCases.map((c) => c.id).sort()),
        'the table of typed fields holds every field', fieldIds.join(' '));
  await page.evaluate((ids) => {
    window.changes = {};
    for (const id of ids) document.getElementById(id).addEventListener('change', () => { window.changes[id] = true; });
  }, fieldIds);
  for (const c of typedCases) {
    const before = await toBase();
    await page.evaluate(() => { window.changes = {}; });
    const want = native([...base.args, ...c.args], 'font.bin');
    await page.focus('#' + c.id);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(c.value);
    const shown = typeof want.text === 'string' && want.text !== before.text &&
                  await until(page, (want) => document.getElementById('lines').value === want, want.text);
    const kept = await page.evaluate((id) => document.activeElement.id === id && !window.changes[id], c.id);
    check(shown && kept && JSON.stringify(await answer(page)) === JSON.stringify(want),
          `${c.id} typed into and not left makes bin2db's lines`,
          `shown: ${shown}, the field kept and unchanged: ${kept}\nbin2db: ${JSON.stringify(want)}`);
  }

  // 0 values per line, as in the window: the lines emptied, no message and
  // nothing to copy or download, where bin2db refuses it; typed, or typed
  // and left, after lines or after a refusal.
  const zeroCases = [
    {name: '0 typed', value: '0', typed: true},
    {name: '00 typed and left', value: '00'},
    {name: '0 after a refusal', value: '0', controls: {label: '1st'}, typed: true},
  ];
  check(native(['-n', '0'], 'font.bin').error !== undefined, 'bin2db refuses 0 values per line');
  for (const c of zeroCases) {
    await toBase();
    if (c.controls) await setControls(page, {...base.controls, ...c.controls});
    const before = await answer(page);
    if (c.typed) {
      await page.focus('#perLine');
      await page.keyboard.press('Control+A');
      await page.keyboard.type(c.value);
    } else {
      await page.fill('#perLine', c.value);
      await page.press('#perLine', 'Tab');
    }
    const emptied = await until(page, () => document.body.dataset.state === 'empty' && !document.body.dataset.typing);
    const shown = await page.evaluate(() => ({lines: document.getElementById('lines').value,
                                             error: document.getElementById('error').textContent,
                                             copy: document.getElementById('copy').disabled,
                                             download: document.getElementById('download').disabled}));
    check((c.controls ? before.error : before.text) && emptied &&
          JSON.stringify(shown) === JSON.stringify({lines: '', error: '', copy: true, download: true}),
          'values per line: ' + c.name + ' empties the lines', JSON.stringify(before) + ' ' + JSON.stringify(shown));
  }
  await setControls(page, {});
  await page.selectOption('#syntax', 'nasm');
  await page.selectOption('#lineEnds', 'crlf');
  const nasmLines = (await answer(page)).text;
  check(nasmLines.includes('\r\n') && await page.inputValue('#lines') === nasmLines.replace(/\r\n/g, '\n'),
        'the lines shown');

  // Copy and Download.
  // The clipboard takes text from a page whose own element has the focus:
  // the lines are clicked first, as a user's look at them.
  await page.click('#lines');
  await page.click('#copy');
  // The copy is done when the page says so.
  await page.waitForFunction(() => document.getElementById('status').textContent === text('copied'));
  const clipboard = await page.evaluate(() => navigator.clipboard.readText());
  check(clipboard === nasmLines, 'Copy puts the lines on the clipboard');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  check(download.suggestedFilename() === 'font.asm', 'Download names the file with the syntax\'s extension',
        download.suggestedFilename());
  check(fs.readFileSync(await download.path(), 'latin1') === nasmLines, 'Download saves the lines');

  await page.selectOption('#lineEnds', 'lf');
  await waitIdle(page);

  // A file dropped anywhere on the page.
  await page.evaluate(async () => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array([0x4d, 0x5a, 0x00, 0xff])], 'dropped.bin'));
    document.querySelector('main').dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));
  });
  fs.writeFileSync(path.join(work, 'dropped.bin'), Buffer.from([0x4d, 0x5a, 0x00, 0xff]));
  check(JSON.stringify(await answer(page)) === JSON.stringify(native(['--syntax', 'nasm'], 'dropped.bin')),
        'a dropped file gives its lines');

  // Several files dropped at once: one text, each under the label of its
  // name, exactly bin2db's for those files in that order (its refusal of
  // names that clash is among the messages in the page's words).
  fs.writeFileSync(path.join(work, 'font-8x8.bin'), Buffer.from([1, 2, 3]));
  fs.writeFileSync(path.join(work, 'music.bin'), Buffer.from([0xa5]));
  fs.writeFileSync(path.join(work, 'empty.bin'), Buffer.alloc(0));
  await page.setChecked('#export', true);
  await waitIdle(page);
  await drop(page, [['font-8x8.bin', [1, 2, 3]], ['music.bin', [0xa5]], ['empty.bin', []]]);
  const several = await answer(page);
  check(JSON.stringify(several) === JSON.stringify(native(['--syntax', 'nasm', '--export'],
                                                         ['font-8x8.bin', 'music.bin', 'empty.bin'])) &&
        several.text.includes('music_bin_end:'),
        'several dropped files give bin2db\'s lines for them', JSON.stringify(several));
  await page.setChecked('#export', false);
  await waitIdle(page);

  // The reverse: pasted lines, and lines dropped onto its area.
  const reverseCases = [
    {name: 'db lines', text: '\tdb 1, 2, $FF\n', options: {}, bytes: '0102ff'},
    {name: 'GNU as on ARM', text: '\t.byte 1 @ c\n\t.2byte 0x1234\n', options: {syntax: 'gas', target: 'arm'},
     bytes: '013412'},
    {name: 'words told big-endian', text: '\tdw $1234\n', options: {order: 'big'}, bytes: '1234'},
    {name: 'a refusal', text: '\tdb 1\n\tdb 256\n', options: {}, error: true},
  ];
  for (const c of reverseCases) {
    const want = native(await reverseOnPage(page, c.text, c.options), 'lines.txt');
    if (c.error) {
      await page.click('#reverseRun');
      const got = await answer(page);
      check(got.error === want.error && got.error === 'lines.txt:2:5: "256" is over 255, too large for a byte',
            'the reverse: ' + c.name, JSON.stringify(got) + ' ' + JSON.stringify(want));
      continue;
    }
    const [bytes] = await Promise.all([page.waitForEvent('download'), page.click('#reverseRun')]);
    const got = fs.readFileSync(await bytes.path()).toString('hex');
    check(got === c.bytes && got === Buffer.from(want.text, 'latin1').toString('hex'), 'the reverse: ' + c.name,
          got + ' ' + c.bytes);
  }
  // A text of lines far longer than what the module asks for at a time
  // (64 KiB) and than the worker's pieces of the file (1 MiB), of no whole
  // number of either, with letters of two and three bytes in its comments:
  // every piece handed over whole and in order.
  {
    const lines = [];
    for (let i = 0, size = 0; size < (1 << 20) + (300 << 10); i++) {
      const values = Array.from({length: 1 + (i % 13)},
                                (_, k) => '$' + ((i * 31 + k * 7) & 0xff).toString(16).padStart(2, '0'));
      const line = '\tdb ' + values.join(', ') + (i % 5 === 0 ? ' ; sor ' + i + ' \u0151\u20ac' : '') + '\n';
      lines.push(line);
      size += Buffer.byteLength(line);
    }
    const text = lines.join('');
    const size = Buffer.byteLength(text);
    // Pasted as a user pastes, through the clipboard.
    const args = await reverseOnPage(page, '', {});
    fs.writeFileSync(path.join(work, 'lines.txt'), text);
    await page.evaluate((text) => navigator.clipboard.writeText(text), text);
    await page.focus('#reverseText');
    await page.keyboard.press('Control+V');
    await page.waitForFunction((size) => document.getElementById('reverseText').value.length === size, text.length);
    const want = spawnSync(bin2db, [...args, 'lines.txt'], {cwd: work, maxBuffer: 1 << 30});
    const download = page.waitForEvent('download').catch(() => null);
    await page.click('#reverseRun');
    await waitIdle(page);
    const refused = await page.getAttribute('body', 'data-state') === 'error' && await page.textContent('#error');
    const bytes = refused ? null : await download;
    const got = bytes ? fs.readFileSync(await bytes.path()) : Buffer.from('refused: ' + refused);
    check(size > (1 << 20) && size % (64 << 10) !== 0 && want.status === 0 && want.stdout.length > 100000 &&
          got.equals(want.stdout),
          `the reverse of ${size} bytes of pasted lines gives bin2db -r's ${want.stdout.length} bytes`,
          `page ${got.length} bytes, bin2db ${want.stdout.length}: ${want.stderr}`);
  }
  await page.fill('#reverseText', '');

  const [dropped] = await Promise.all([page.waitForEvent('download'), page.evaluate(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File(['\tdb 7, 8\n'], 'table.inc'));
    document.querySelector('#reverseText').dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));
  })]);
  check(dropped.suggestedFilename() === 'table.bin' && fs.readFileSync(await dropped.path()).toString('hex') === '0708',
        'lines dropped onto the reverse\'s area give their bytes');

  // The messages that bin2db words in its options, in the page's words:
  // its controls named by their labels as shown, in the page's language,
  // Hungarian and English. bin2db's own message for the same choices names
  // an option.
  const worded = [
    {name: 'a target without GNU as', reverse: {text: '\tdb 1\n', options: {target: 'arm'}},
     hu: '"Cél (GNU as)" only applies to reading GNU as lines: choose gas under "Formátum"',
     en: '"Target (GNU as)" only applies to reading GNU as lines: choose gas under "Format"'},
    {name: 'a comment of one target', reverse: {text: '\t.byte 1 @ c\n', options: {}},
     hu: 'lines.txt:1:10: "@" starts a comment to GNU as on arm, and to no other: choose gas under "Formátum" and ' +
         'arm under "Cél (GNU as)" where that is meant',
     en: 'lines.txt:1:10: "@" starts a comment to GNU as on arm, and to no other: choose gas under "Format" and ' +
         'arm under "Target (GNU as)" where that is meant'},
    {name: 'a comment of several targets', reverse: {text: '\tdb 1 # c\n', options: {}},
     hu: 'lines.txt:1:7: "#" starts a comment to GNU as on x86, mips, riscv and ppc, and to no other: choose gas ' +
         'under "Formátum" and x86, mips, riscv or ppc under "Cél (GNU as)" where that is meant',
     en: 'lines.txt:1:7: "#" starts a comment to GNU as on x86, mips, riscv and ppc, and to no other: choose gas ' +
         'under "Format" and x86, mips, riscv or ppc under "Target (GNU as)" where that is meant'},
    {name: 'a comment of one target to GNU as', reverse: {text: '\tdb 1 | c\n', options: {syntax: 'gas'}},
     hu: 'lines.txt:1:7: "|" starts a comment to GNU as on m68k, and to no other: choose m68k under "Cél (GNU as)" ' +
         'where that is meant',
     en: 'lines.txt:1:7: "|" starts a comment to GNU as on m68k, and to no other: choose m68k under ' +
         '"Target (GNU as)" where that is meant'},
    {name: 'a space of two syntaxes', reverse: {text: '\tds 4\n', options: {}},
     hu: 'lines.txt:1:2: "ds" without a fill byte, which assemblers choose in different ways: write one (ds 4, 0), ' +
         'or choose db or dasm under "Formátum"',
     en: 'lines.txt:1:2: "ds" without a fill byte, which assemblers choose in different ways: write one (ds 4, 0), ' +
         'or choose db or dasm under "Format"'},
    {name: 'a comma at the end', reverse: {text: '\tdb 1,\n', options: {}},
     hu: 'lines.txt:1:7: expected a byte after ",": a comma at the end of a list adds nothing to the assemblers of ' +
         'nasm or avr and a zero to those of dasm or gas: choose dasm, nasm, gas or avr under "Formátum" where that is ' +
         'meant',
     en: 'lines.txt:1:7: expected a byte after ",": a comma at the end of a list adds nothing to the assemblers of ' +
         'nasm or avr and a zero to those of dasm or gas: choose dasm, nasm, gas or avr under "Format" where that is ' +
         'meant'},
    {name: 'words in the target\'s order', reverse: {text: '\t.2byte 0x1234\n', options: {syntax: 'gas'}},
     hu: 'lines.txt:1:2: ".2byte" holds values in the target\'s byte order to the assemblers of the gas syntax: ' +
         'choose "magas bájt elöl" or "alacsony bájt elöl" under "Bájtsorrend", or choose a target of one order under ' +
         '"Cél (GNU as)": x86, arm, aarch64, riscv, m68k or avr',
     en: 'lines.txt:1:2: ".2byte" holds values in the target\'s byte order to the assemblers of the gas syntax: ' +
         'choose "high byte first" or "low byte first" under "Byte order", or choose a target of one order under ' +
         '"Target (GNU as)": x86, arm, aarch64, riscv, m68k or avr'},
    {name: 'an alignment of two families', reverse: {text: '\t.align 1\n', options: {}},
     hu: 'lines.txt:1:2: ".align 1" adds nothing to the assemblers of ca65 and to GNU as on x86 and m68k, and pads to ' +
         'other sizes to others: choose ca65 under "Formátum", or gas under "Formátum" and x86 or m68k under ' +
         '"Cél (GNU as)", where that is meant',
     en: 'lines.txt:1:2: ".align 1" adds nothing to the assemblers of ca65 and to GNU as on x86 and m68k, and pads to ' +
         'other sizes to others: choose ca65 under "Format", or gas under "Format" and x86 or m68k under ' +
         '"Target (GNU as)", where that is meant'},
    {name: 'words in the processor\'s order', reverse: {text: '\tdw $1234\n', options: {}},
     hu: 'lines.txt:1:2: "dw" holds values in the processor\'s byte order: little-endian to x86, Z80 and Game Boy ' +
         'assemblers, big-endian to 6800, 6809 and 8051 ones: choose "magas bájt elöl" or "alacsony bájt elöl" ' +
         'under "Bájtsorrend", or choose db, nasm, masm or rgbds under "Formátum" where their assemblers are meant',
     en: 'lines.txt:1:2: "dw" holds values in the processor\'s byte order: little-endian to x86, Z80 and Game Boy ' +
         'assemblers, big-endian to 6800, 6809 and 8051 ones: choose "high byte first" or "low byte first" ' +
         'under "Byte order", or choose db, nasm, masm or rgbds under "Format" where their assemblers are meant'},
    {name: 'a label of several files', drop: [['a.bin', [1]], ['b.bin', [2]]], controls: {label: 'x'},
     args: ['--syntax', 'nasm', '--label', 'x'],
     hu: '"Címke" names one file\'s data; several files are each named after their file (\'a.bin\' and \'b.bin\')',
     en: '"Label" names one file\'s data; several files are each named after their file (\'a.bin\' and \'b.bin\')'},
    {name: 'names that clash', drop: [['a-b.bin', [1]], ['a_b.bin', [2]]], controls: {exported: true},
     args: ['--syntax', 'nasm', '--export'],
     hu: '\'a-b.bin\' and \'a_b.bin\' would both define \'a_b_bin\': rename one',
     en: '\'a-b.bin\' and \'a_b.bin\' would both define \'a_b_bin\': rename one'},
    {name: 'a file called "-"', drop: [['-', [1]]], controls: {exported: true},
     args: ['--syntax', 'nasm', '--export', '--'],
     hu: 'a file called "-" gives no label: fill in "Címke", or rename the file',
     en: 'a file called "-" gives no label: fill in "Label", or rename the file'},
  ];
  await page.selectOption('#syntax', 'nasm');
  for (const c of worded) {
    let want;
    if (c.reverse) {
      want = native(await reverseOnPage(page, c.reverse.text, c.reverse.options), 'lines.txt');
      await page.click('#reverseRun');
    } else {
      await setControls(page, c.controls);
      await waitIdle(page);
      await drop(page, c.drop);
      want = native(c.args, c.drop.map(([name]) => name));
    }
    const hu = await answer(page);
    await page.selectOption('#language', 'en');
    const en = await page.textContent('#error');
    await page.selectOption('#language', 'hu');
    const back = await page.textContent('#error');
    check(/--[a-z]/.test(want.error) && hu.error === c.hu && en === c.en && back === c.hu,
          'in the page\'s words: ' + c.name,
          `bin2db: ${want.error}\nhu:     ${hu.error}\nen:     ${en}\nback:   ${back}`);
  }
  await page.fill('#reverseText', '');
  await page.selectOption('#reverseSyntax', '');
  await page.selectOption('#reverseTarget', '');
  await setControls(page, {});
  await waitIdle(page);

  // No text of the page, in either language, names an option of bin2db's:
  // its labels, hints, choices and their descriptions.
  for (const lang of ['en', 'hu']) {
    await page.selectOption('#language', lang);
    const texts = await page.evaluate(() => {
      const all = [];
      for (const element of document.querySelectorAll('body *:not(script):not(textarea):not(#command)')) {
        for (const node of element.childNodes) if (node.nodeType === Node.TEXT_NODE) all.push(node.textContent);
        for (const attribute of ['placeholder', 'title'])
          if (element.getAttribute(attribute)) all.push(element.getAttribute(attribute));
      }
      for (const element of document.querySelectorAll('textarea')) all.push(element.placeholder);
      return all;
    });
    const named = texts.filter((t) => /--[a-z]|(^|\s)-[a-z](\s|$)/.test(t));
    check(texts.length > 50 && named.length === 0, `no text of the page names an option of bin2db's (${lang})`,
          named.join('\n'));
  }

  // A large file: a progress bar, and lines too long to show, downloaded;
  // more than twice what the page holds (128 MiB of lines), so that they go
  // into the browser's storage in parts as they come, and more follow.
  const large = Buffer.alloc(60 << 20);
  for (let i = 0; i < large.length; i++) large[i] = (i * 2654435761) >>> 24;
  fs.writeFileSync(path.join(work, 'large.bin'), large);
  await page.evaluate(() => {
    window.progressShown = false;
    new MutationObserver(() => {
      if (!document.getElementById('progress').hidden) window.progressShown = true;
    }).observe(document.getElementById('progress'), {attributes: true});
  });
  await page.selectOption('#syntax', 'db');
  await page.setInputFiles('#file', path.join(work, 'large.bin'));
  await waitIdle(page);
  check(await page.evaluate(() => window.progressShown), 'a large file shows a progress bar');
  check((await page.inputValue('#lines')) === '' &&
        (await page.textContent('#status')).includes('túl hosszúak ahhoz, hogy itt megjelenjenek'),
        'lines too long to show are not shown, and the page says why');
  const [largeDownload] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  const digest = (data) => crypto.createHash('sha256').update(data).digest('hex');
  const nativeLarge = spawnSync(bin2db, ['large.bin'], {cwd: work, maxBuffer: 1 << 30}).stdout;
  check(digest(fs.readFileSync(await largeDownload.path())) === digest(nativeLarge),
        'the large file\'s lines download, equal to bin2db\'s');

  check(requests.length === 0, 'no request after the page has loaded', requests.join('\n'));

  // English, where the browser prefers it; the switch back to Hungarian.
  // This time from a static host, as from any server.
  const server = http.createServer((request, response) => {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.end(fs.readFileSync(pagePath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const english = await (await browser.newContext({locale: 'en-US'})).newPage();
  await english.goto(`http://127.0.0.1:${server.address().port}/`);
  await english.waitForFunction(() => document.body.dataset.state === 'ready');
  check(await english.textContent('label:has(#perLine) span') === 'Values per line:' &&
        await english.textContent('#copy') === 'Copy all lines' &&
        await english.getAttribute('#start', 'placeholder') === 'the file\'s start', 'English texts, from a static host');
  const gas = (page) => page.evaluate(() => {
    const option = [...document.querySelectorAll('#syntax option')].find((o) => o.value === 'gas');
    return [option.textContent, option.title];
  });
  check(JSON.stringify(await gas(english)) === JSON.stringify(['gas \u2013 GNU as, every target', 'GNU as on every target']),
        'the syntax list in English');
  await english.selectOption('#language', 'hu');
  check(await english.textContent('#copy') === 'Minden sor másolása', 'the switch to Hungarian');
  check(JSON.stringify(await gas(english)) === JSON.stringify(['gas \u2013 GNU as, minden cél', 'GNU as minden célra']),
        'the syntax list in Hungarian');
  server.close();

  await browser.close();
  fs.rmSync(work, {recursive: true, force: true});
  console.log(failures ? `${failures} FAILED` : 'all passed');
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
