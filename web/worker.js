// The page's worker: runs the module on the file, in pieces, off the
// page's thread. Messages in: {type: 'convert' | 'reverse', args, input,
// name}. Messages out: {type: 'catalogue', json}, {type: 'progress', done,
// total}, {type: 'done', blob, size}, {type: 'error', message}.
'use strict';

const kPiece = 1 << 20;  // input bytes handed to the module at a time
const reader = new FileReaderSync();
let module = null;
let pending = [];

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

// The arguments, NUL-separated.
function withArguments(args, use) { return withText(args.join('\0'), use); }

function bytesOf(blob, start, end) {
  return new Uint8Array(reader.readAsArrayBuffer(blob.slice(start, end)));
}

// The lines of `input`, collected in a Blob as they are made.
function convert({args, input, name}) {
  const ok = withArguments(args, (at, size) => withText(name, (nameAt) => module._orvant_start(at, size, nameAt)));
  if (!ok) {
    postMessage({type: 'error', message: module.UTF8ToString(module._orvant_error())});
    return;
  }
  let blob = new Blob([]);
  let parts = [];
  let partsSize = 0;
  const keep = (size) => {
    if (size <= 0) return;
    const at = module._orvant_text();
    parts.push(module.HEAPU8.slice(at, at + size));
    partsSize += size;
    // The text moves into the browser's storage for blobs a few MiB at a time.
    if (partsSize >= 8 * kPiece) {
      blob = new Blob([blob, ...parts]);
      parts = [];
      partsSize = 0;
    }
  };
  for (let start = 0; start < input.size; start += kPiece) {
    const bytes = bytesOf(input, start, Math.min(input.size, start + kPiece));
    module.HEAPU8.set(bytes, module._orvant_input(bytes.length));
    keep(module._orvant_write(bytes.length));
    postMessage({type: 'progress', done: Math.min(input.size, start + kPiece), total: input.size});
  }
  const end = module._orvant_end();
  if (end < 0) {
    postMessage({type: 'error', message: module.UTF8ToString(module._orvant_error())});
    return;
  }
  keep(end);
  blob = new Blob([blob, ...parts], {type: 'text/plain'});
  postMessage({type: 'done', blob, size: blob.size});
}

// The bytes of the lines in `input`.
function reverse({args, input, name}) {
  let offset = 0;
  let parts = [];
  let blob = new Blob([]);
  let lastProgress = 0;
  module.readInput = (to, room) => {
    const end = Math.min(input.size, offset + room);
    if (end <= offset) return 0;
    const bytes = bytesOf(input, offset, end);
    module.HEAPU8.set(bytes, to);
    offset = end;
    if (offset - lastProgress >= kPiece || offset === input.size) {
      lastProgress = offset;
      postMessage({type: 'progress', done: offset, total: input.size});
    }
    return bytes.length;
  };
  module.takeBytes = (at, size) => {
    parts.push(module.HEAPU8.slice(at, at + size));
    if (parts.length >= 64) {
      blob = new Blob([blob, ...parts]);
      parts = [];
    }
    return 1;
  };
  const ok = withArguments(args, (at, size) => withText(name, (nameAt) => module._orvant_reverse(at, size, nameAt)));
  if (!ok) {
    postMessage({type: 'error', message: module.UTF8ToString(module._orvant_error())});
    return;
  }
  blob = new Blob([blob, ...parts], {type: 'application/octet-stream'});
  postMessage({type: 'done', blob, size: blob.size});
}

function handle(message) {
  try {
    if (message.type === 'convert') convert(message);
    else if (message.type === 'reverse') reverse(message);
  } catch (e) {
    postMessage({type: 'error', message: String(e)});
  }
}

onmessage = (event) => {
  if (module) handle(event.data);
  else pending.push(event.data);
};

OrvantModule().then((instance) => {
  module = instance;
  postMessage({type: 'catalogue', json: module.UTF8ToString(module._orvant_catalogue())});
  for (const message of pending) handle(message);
  pending = [];
});
