// The page: builds bin2db's arguments from its controls, hands the file to
// the worker and shows what comes back. Every name, text, limit and
// message comes from the module's catalogue or its answers; a message that
// tells what to do in bin2db's options is shown in the page's words.
'use strict';

const kShowLimit = 16 << 20;     // the most characters of lines shown
const kProgressFrom = 4 << 20;   // files larger than this show a progress bar

const $ = (id) => document.getElementById(id);
let catalogue = null;
let language = 'hu';
let files = [];         // the files whose lines are shown, in order
let result = null;       // the last lines: {blob(), name, text when shown}
let running = 0;         // the number of the conversion under way
let statusText = () => '';
let shownError = '';     // the message shown, as the module gave it

// The worker, made from the scripts the page holds, so that the page
// works from a file:// address as from any server.
const worker = new Worker(URL.createObjectURL(new Blob(
    [$('module-source').textContent, '\n', $('worker-source').textContent], {type: 'text/javascript'})));

function text(key) {
  const entry = catalogue && catalogue.texts[key];
  return entry ? entry[language] : '';
}

function setState(state) { document.body.dataset.state = state; }

function applyTexts() {
  document.documentElement.lang = language;
  $('language').value = language;
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = text(element.dataset.text);
  for (const element of document.querySelectorAll('[data-hint]')) element.placeholder = text(element.dataset.hint);
  for (const option of $('base').options) option.textContent = text(option.value);
  for (const option of $('width').options) option.textContent = text('width' + option.value);
  // Each syntax in the page's language; its name and its assemblers' stay.
  for (const select of [$('syntax'), $('reverseSyntax')])
    for (const option of select.options) {
      const syntax = catalogue.syntaxes.find((s) => s.name === option.value);
      if (!syntax) continue;  // the reverse's "any"
      const hungarian = language === 'hu';
      option.textContent = syntax.name + ' \u2013 ' + (hungarian ? syntax.briefHu : syntax.brief);
      if (select === $('syntax')) option.title = hungarian ? syntax.descriptionHu : syntax.description;
    }
  $('status').textContent = statusText();
  $('error').textContent = pageMessage(shownError);
}

// The core's messages are bin2db's, and some tell what to do in its
// options' words. The page says the same in its own: the controls by their
// labels as they are shown, in the page's language. Each row: bin2db's
// words, and the page's, given a function that quotes a control's text.
// A list of syntaxes or targets, "x86, mips or ppc"; the words after a
// comma that end the list are not names.
const kList = String.raw`([a-z0-9]+(?:(?:, | or )(?!(?:or|and|where|if)\b)[a-z0-9]+)*)`;
const kPageWords = [
  [/option '--target' only applies to reading GNU as lines: -r --syntax gas --target NAME/g,
   (q) => `${q('target')} only applies to reading GNU as lines: choose gas under ${q('syntax')}`],
  [new RegExp(String.raw`read it with --syntax gas --target ` + kList, 'g'),
   (q, targets) => `choose gas under ${q('syntax')} and ${targets} under ${q('target')}`],
  [new RegExp(String.raw`, or --syntax gas --target ` + kList, 'g'),
   (q, targets) => `, or gas under ${q('syntax')} and ${targets} under ${q('target')}`],
  [new RegExp(String.raw`read it with --target ` + kList, 'g'), (q, targets) => `choose ${targets} under ${q('target')}`],
  [new RegExp(String.raw`read it with --syntax ` + kList, 'g'), (q, names) => `choose ${names} under ${q('syntax')}`],
  [new RegExp(String.raw`this one with --syntax ` + kList, 'g'),
   (q, names) => `this one with ${names} chosen under ${q('syntax')}`],
  [new RegExp(String.raw`, or name a target of one order with --target ` + kList, 'g'),
   (q, targets) => `, or choose a target of one order under ${q('target')}: ${targets}`],
  [/say which with --big-endian or --little-endian/g,
   (q) => `choose ${q('big')} or ${q('little')} under ${q('order')}`],
  [/option '--label' names one file's data/g, (q) => `${q('label')} names one file's data`],
  // The page names several files' data after their names, with no prefix.
  [/, or give --prefix/g, () => ''],
  // A file's name of "-" is bin2db's standard input.
  [/standard input has no name to label its data with: give --label, or a file/g,
   (q) => `a file called "-" gives no label: fill in ${q('label')}, or rename the file`],
];

function pageMessage(message) {
  const quoted = (key) => '"' + text(key).replace(/:$/, '') + '"';
  let words = message;
  for (const [pattern, page] of kPageWords) words = words.replace(pattern, (found, ...parts) => page(quoted, ...parts));
  return words;
}

function fillSelect(select, items, value, label) {
  for (const item of items) {
    const option = document.createElement('option');
    option.value = value(item);
    option.textContent = label(item);
    select.append(option);
  }
}

function buildControls() {
  $('perLine').min = catalogue.perLine.min;
  $('perLine').max = catalogue.perLine.max;
  $('perLine').value = catalogue.perLine.default;
  fillSelect($('syntax'), catalogue.syntaxes, (s) => s.name, (s) => s.name + ' \u2013 ' + s.brief);
  fillSelect($('reverseSyntax'), catalogue.syntaxes, (s) => s.name, (s) => s.name + ' \u2013 ' + s.brief);
  fillSelect($('reverseTarget'), catalogue.targets, (t) => t.name, (t) => t.name + ' \u2013 ' + t.brief);
  fillSelect($('base'), catalogue.bases, (b) => b, (b) => b);
  fillSelect($('width'), catalogue.widths, (w) => String(w), (w) => String(w));
}

// bin2db's arguments for the controls' choices.
function writingArguments() {
  const args = ['--per-line', $('perLine').value.trim(), '--syntax', $('syntax').value, '--base', $('base').value,
                '--width', $('width').value, $('lineEnds').value === 'crlf' ? '--crlf' : '--lf'];
  if ($('order').value === 'big') args.push('--big-endian');
  if ($('lower').checked) args.push('--lower');
  if ($('offsets').checked) args.push('--offsets');
  if ($('label').value.trim() !== '') args.push('--label', $('label').value.trim());
  if ($('start').value.trim() !== '') args.push('--skip', $('start').value.trim());
  if ($('length').value.trim() !== '') args.push('--length', $('length').value.trim());
  if ($('export').checked) args.push('--export');
  if ($('nul').checked) args.push('--nul');
  if ($('section').value.trim() !== '') args.push('--section', $('section').value.trim());
  if ($('align').value.trim() !== '') args.push('--align', $('align').value.trim());
  // The files' names: bin2db labels each file's data after its name.
  args.push('--', ...files.map((f) => f.name));
  return args;
}

function readingArguments() {
  const args = ['-r'];
  if ($('reverseSyntax').value) args.push('--syntax', $('reverseSyntax').value);
  if ($('reverseTarget').value) args.push('--target', $('reverseTarget').value);
  if ($('reverseOrder').value) args.push('--' + $('reverseOrder').value + '-endian');
  return args;
}

function showError(message) {
  shownError = message;
  // No command stands for lines that are not there.
  $('command').textContent = '';
  $('copyCommand').disabled = true;
  $('error').textContent = pageMessage(message);
  $('progress').hidden = true;
  statusText = () => '';
  $('status').textContent = '';
  setState('error');
}

function clearError() {
  shownError = '';
  $('error').textContent = '';
}

function clearLines() {
  result = null;
  $('lines').value = '';
  $('copy').disabled = true;
  $('download').disabled = true;
  $('command').textContent = '';
  $('copyCommand').disabled = true;
}

// A run's output as the worker hands it over: held as it comes up to
// kHeld bytes, and beyond that moved into the browser's storage for blobs,
// which may keep it on the disk, so that a large file's lines never sit
// whole in the page.
const kHeld = 128 << 20;
class Output {
  constructor() {
    this.stored = [];  // Blobs
    this.pieces = [];  // Uint8Arrays after them
    this.held = 0;
    this.size = 0;
  }

  add(bytes) {
    this.pieces.push(bytes);
    this.held += bytes.length;
    this.size += bytes.length;
    if (this.held > kHeld) {
      this.stored = [new Blob([...this.stored, ...this.pieces])];
      this.pieces = [];
      this.held = 0;
    }
  }

  async blob(type) { return new Blob([...this.stored, ...this.pieces], {type}); }

  // The text, when it is all held.
  async text() {
    const decoder = new TextDecoder();
    return this.pieces.map((piece) => decoder.decode(piece, {stream: true})).join('') + decoder.decode();
  }
}

// The lines the worker keeps for a run, copied out when they are asked for:
// a file's lines are ready as soon as they are written, and only what is
// shown or saved crosses over.
const fetches = new Map();  // a run's number: what to do with its fetched lines
class KeptOutput {
  constructor(number, size) {
    this.number = number;
    this.size = size;
  }

  bytes() {
    return new Promise((resolve, reject) => {
      fetches.set(this.number, {resolve, reject});
      worker.postMessage({type: 'fetch', id: this.number});
    });
  }

  async blob(type) { return new Blob([await this.bytes()], {type}); }
  async text() { return new TextDecoder().decode(await this.bytes()); }
}

let job = null;  // the newest run: its number, output and what it does at its end

function run(message, total, done) {
  const number = ++running;
  clearError();
  $('progress').hidden = total <= kProgressFrom;
  $('progress').value = 0;
  statusText = () => text('working') + '0%';
  $('status').textContent = statusText();
  setState('working');
  document.body.dataset.started = number;
  // Only the newest run touches the page, also after it awaited something.
  const current = () => number === running;
  job = {number, output: new Output(), current, done, began: performance.now()};
  worker.postMessage({...message, id: number});
}

async function finish(current, answer) {
  $('progress').hidden = true;
  if (answer.type === 'error') showError(answer.message);
  else await current.done(answer.kept ? new KeptOutput(current.number, answer.size) : current.output, current.current);
  if (!current.current()) return;
  // The run's time, from the choice to the lines ready: for the benchmark.
  document.body.dataset.elapsed = (performance.now() - current.began).toFixed(1);
  document.body.dataset.finished = current.number;
}

// A typed field's lines are made kTypingPause ms after its last input, so
// that they follow the typing without the field being left, and a number
// typed digit by digit is not converted at each digit. The body's
// data-typing is set while they are due.
const kTypingPause = 300;
let typingTimer = 0;

function typed() {
  clearTimeout(typingTimer);
  document.body.dataset.typing = 'yes';
  typingTimer = setTimeout(convert, kTypingPause);
}

// The arguments and files of the lines shown or under way: leaving a field
// whose typing has already been converted makes them again for nothing.
let converted = null;

// 0 values per line, as in the window: the lines emptied, nothing made and
// no message.
function empty() {
  ++running;
  job = null;  // a run under way no longer touches the page
  clearLines();
  clearError();
  $('progress').hidden = true;
  statusText = () => '';
  $('status').textContent = '';
  document.body.dataset.started = document.body.dataset.finished = running;
  setState('empty');
}

function convert() {
  clearTimeout(typingTimer);
  delete document.body.dataset.typing;
  const args = writingArguments();
  const key = args.join('\0');
  if (converted && converted.files === files && converted.key === key) return;
  converted = {files, key};
  // The window reads its field as a plain decimal number.
  if (/^0+$/.test($('perLine').value.trim())) return empty();
  if (!files.length) return;
  clearLines();
  const total = files.reduce((sum, f) => sum + f.size, 0);
  const shown = files.map((f) => f.name).join(', ');
  // The command is quoted for the shell of the system the page runs on.
  const windows = /^win/i.test(navigator.platform || '');
  run({type: 'convert', args, inputs: files, windows}, total, async (output, current) => {
    const size = output.size;
    const extension = catalogue.syntaxes.find((s) => s.name === $('syntax').value).extension;
    const name = files[0].name.replace(/\.[^.]*$/, '') + extension;
    const lines = size <= kShowLimit ? await output.text() : null;
    if (!current()) return;
    // The Blob is made when it is asked for: Download comes later, if at all.
    let blob = null;
    result = {blob: async () => (blob = blob || (await output.blob('text/plain'))), name};
    $('download').disabled = false;
    if (lines !== null) {
      // The text area shows line ends as LF; Copy takes the text as written.
      result.text = lines;
      $('lines').value = lines;
      $('copy').disabled = false;
      statusText = () => text('done') + shown + ', ' + size + text('characters');
    } else {
      statusText = () => text('done') + shown + ', ' + size + text('characters') + '. ' + text('tooLarge');
    }
    $('status').textContent = statusText();
    setState('done');
  });
}

function reverse(input, name) {
  converted = null;  // a conversion under way is left for this run
  run({type: 'reverse', args: readingArguments(), input, name}, input.size, async (output) => {
    statusText = () => text('done') + output.size + text('bytes');
    $('status').textContent = statusText();
    save(await output.blob('application/octet-stream'), name.replace(/\.[^.]*$/, '') + '.bin');
    setState('done');
  });
}

function save(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

worker.onmessage = ({data}) => {
  if (data.type === 'catalogue') {
    catalogue = JSON.parse(data.json);
    const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || 'hu';
    language = preferred.toLowerCase().startsWith('hu') ? 'hu' : 'en';
    buildControls();
    applyTexts();
    setState('ready');
    return;
  }
  const pending = fetches.get(data.id);
  if (pending && (data.type === 'fetched' || data.type === 'error')) {
    fetches.delete(data.id);
    if (data.type === 'fetched') pending.resolve(data.bytes);
    else pending.reject(new Error(data.message));
    return;
  }
  if (!job || data.id !== job.number) return;  // a run the user has left
  if (data.type === 'output') {
    job.output.add(data.bytes);
  } else if (data.type === 'command') {
    $('command').textContent = data.line;
    $('copyCommand').disabled = data.line === '';
  } else if (data.type === 'progress') {
    $('progress').max = data.total;
    $('progress').value = data.done;
    statusText = () => text('working') + Math.floor(data.total ? (100 * data.done) / data.total : 100) + '%';
    $('status').textContent = statusText();
  } else {
    finish(job, data);
  }
};

$('language').addEventListener('change', () => {
  language = $('language').value;
  applyTexts();
});
$('load').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', () => {
  if ($('file').files.length) {
    files = [$('file').files[0]];
    $('fileName').textContent = files[0].name;
    convert();
  }
});
for (const id of ['perLine', 'syntax', 'base', 'lower', 'width', 'order', 'offsets', 'label', 'start', 'length',
                  'export', 'nul', 'section', 'align', 'lineEnds'])
  $(id).addEventListener('change', convert);
for (const id of ['perLine', 'label', 'start', 'length', 'section', 'align']) $(id).addEventListener('input', typed);
$('copy').addEventListener('click', async () => {
  await navigator.clipboard.writeText(result.text);
  statusText = () => text('copied');
  $('status').textContent = statusText();
});
$('download').addEventListener('click', async () => result && save(await result.blob(), result.name));
$('copyCommand').addEventListener('click', async () => {
  await navigator.clipboard.writeText($('command').textContent);
  statusText = () => text('commandCopied');
  $('status').textContent = statusText();
});
$('reverseRun').addEventListener('click', () => {
  reverse(new Blob([$('reverseText').value]), 'lines.txt');
});

// Files dropped anywhere: lines onto the reverse's area, any others to be
// written as lines.
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (event) => {
  event.preventDefault();
  document.body.classList.remove('dragging');
  const dropped = [...event.dataTransfer.files];
  if (!dropped.length) return;
  if (event.target === $('reverseText')) {
    reverse(dropped[0], dropped[0].name);
  } else {
    // Several files: one text, each file's lines under the label of its name.
    files = dropped;
    $('fileName').textContent = files.map((f) => f.name).join(', ');
    convert();
  }
});
