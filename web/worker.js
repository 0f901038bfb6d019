// The page's worker: runs the module on a file, a piece at a time, off the
// page's thread. In: {type: 'convert', id, args, inputs} (Files, their
// names among the arguments; `windows` quotes its command for cmd),
// {type: 'reverse', id, args, input, name},
// and {type: 'fetch', id} for a kept document. Out: {type: 'catalogue',
// json}; then for each job, by its id: {type: 'command', line} (a
// conversion's bin2db command), {type: 'progress', done, total},
// {type: 'output', bytes} (in order, handed over, not copied), and at last
// {type: 'done', size, kept} or {type: 'error', message}; for a fetch,
// {type: 'fetched', bytes}. A kept document stays in the module until the
// next conversion, and is copied out only when the page fetches it.
'use strict';

const kPiece = 1 << 20;  // input bytes handed to the module at a time
let module = null;

// `text` as UTF-8 in the module's memory, for the time of `use(at, size)`.
function withText(text, use) {
  const size = module.lengthBytesUTF8(text);
  const at = module._malloc(size + 1);
  module.stringToUTF8(text, at, size + 1);
  try {
    return use(at, size);
  } finally {
    module._free(at);
  }
}

// A job's messages, and its output handed to the page as it is made.
function reporter(id) {
  let size = 0;
  return {
    progress: (done, total) => postMessage({type: 'progress', id, done, total}),
    output: (at, count) => {
      if (count <= 0) return;
      const bytes = module.HEAPU8.slice(at, at + count);
      size += count;
      postMessage({type: 'output', id, bytes}, [bytes.buffer]);
    },
    done: () => postMessage({type: 'done', id, size}),
    error: (message) => postMessage({type: 'error', id, message}),
    moduleError: () => postMessage({type: 'error', id, message: module.UTF8ToString(module._orvant_error())}),
  };
}

// The lines of the files `inputs`, one after another: each one's stream
// gathered into pieces of kPiece bytes in the module's memory, while the
// browser reads ahead.
let keptId = 0;  // the job whose document the module keeps

async function convert({id, args, inputs, windows}) {
  const report = reporter(id);
  keptId = 0;
  const total = inputs.reduce((sum, input) => sum + input.size, 0);
  const started = withText(args.join('\0'), (at, size) =>
    withText(inputs[0].name, (nameAt) => module._orvant_start(at, size, nameAt, total, inputs.length)));
  if (!started) return report.moduleError();
  const line = withText(args.join('\0'), (at, size) => module.UTF8ToString(module._orvant_command(at, size, windows ? 1 : 0)));
  postMessage({type: 'command', id, line});
  const keeps = started === 2;
  let done = 0;
  for (let i = 0; i < inputs.length; ++i) {
    if (i > 0) {
      const size = withText(inputs[i].name, (nameAt) => module._orvant_next(nameAt));
      if (size < 0) return report.moduleError();
      report.output(module._orvant_text(), size);
    }
    const stream = inputs[i].stream().getReader();
    let rest = null;  // what of a chunk did not fit the last piece
    for (let ended = false; !ended;) {
      const room = module._orvant_input(kPiece);
      let filled = 0;
      while (filled < kPiece) {
        if (!rest) {
          const next = await stream.read();
          if (next.done) {
            ended = true;
            break;
          }
          rest = next.value;
        }
        const take = Math.min(rest.length, kPiece - filled);
        module.HEAPU8.set(rest.subarray(0, take), room + filled);
        filled += take;
        rest = take < rest.length ? rest.subarray(take) : null;
      }
      if (filled > 0) {
        const size = module._orvant_write(filled);
        report.output(module._orvant_text(), size);
        done += filled;
        report.progress(done, total);
      }
    }
  }
  const end = module._orvant_end();
  if (end < 0) return report.moduleError();
  if (keeps) {
    keptId = id;
    postMessage({type: 'done', id, size: end, kept: true});
    return;
  }
  report.output(module._orvant_text(), end);
  report.done();
}

// A kept document, copied out of the module and handed over.
function fetchKept({id}) {
  if (id !== keptId) return postMessage({type: 'error', id, message: 'the lines are no longer kept'});
  const at = module._orvant_text();
  const bytes = module.HEAPU8.slice(at, at + module._orvant_text_size());
  postMessage({type: 'fetched', id, bytes}, [bytes.buffer]);
}

// The bytes of the lines in `input`, which the module pulls as it reads.
function reverse({id, args, input, name}) {
  const report = reporter(id);
  // The file is read kPiece bytes at a time, and handed out as asked.
  const reader = new FileReaderSync();
  let piece = new Uint8Array(0);
  let used = 0;
  let offset = 0;  // of the piece's end in the file
  module.readInput = (to, room) => {
    if (used === piece.length) {
      if (offset === input.size) return 0;
      const end = Math.min(input.size, offset + kPiece);
      piece = new Uint8Array(reader.readAsArrayBuffer(input.slice(offset, end)));
      used = 0;
      offset = end;
      report.progress(offset, input.size);
    }
    const count = Math.min(room, piece.length - used);
    module.HEAPU8.set(piece.subarray(used, used + count), to);
    used += count;
    return count;
  };
  module.takeBytes = (at, size) => {
    report.output(at, size);
    return 1;
  };
  const read = withText(args.join('\0'),
                        (at, size) => withText(name, (nameAt) => module._orvant_reverse(at, size, nameAt)));
  if (!read) return report.moduleError();
  report.done();
}

async function handle(message) {
  try {
    if (message.type === 'convert') await convert(message);
    else if (message.type === 'reverse') reverse(message);
    else if (message.type === 'fetch') fetchKept(message);
  } catch (e) {
    postMessage({type: 'error', id: message.id, message: String(e)});
  }
}

// One job at a time, in the order they came: a conversion awaits its file.
let queue = OrvantModule().then((instance) => {
  module = instance;
  postMessage({type: 'catalogue', json: module.UTF8ToString(module._orvant_catalogue())});
});
onmessage = (event) => {
  queue = queue.then(() => handle(event.data));
};
