// The module's C interface, for the page's worker: one conversion at a
// time, its arguments as bin2db's, NUL-separated. Text and messages come
// back through a buffer the worker reads with the pointer and size it is
// given; the reverse pulls its text from, and hands its bytes to, the
// worker's functions readInput and takeBytes.
//
// A document of at most kKeep characters is written whole into one buffer
// here and kept until the next conversion: the worker copies it out only
// when the page asks for it. A larger one is handed over piece by piece.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "web/WebApi.h"

namespace {

constexpr std::uint64_t kKeep = std::uint64_t{128} << 20;

std::unique_ptr<orvant::web::Conversion> conversion;
std::string error;
std::string_view text;
std::vector<std::uint8_t> input;
// The kept document: its buffer, which only grows, and its end so far;
// keepEnd is null while a conversion hands its text over in pieces.
std::unique_ptr<char[]> kept;
std::uint64_t keptRoom = 0;
char* keepEnd = nullptr;

std::vector<std::string_view> Arguments(const char* args, int size) {
    std::vector<std::string_view> list;
    const std::string_view all(args, static_cast<std::size_t>(size));
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\0', at), all.size());
        list.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return list;
}

EM_JS(int, ReadInput, (char* to, int room), { return Module.readInput(to, room); });
EM_JS(int, TakeBytes, (const std::uint8_t* bytes, int size), { return Module.takeBytes(bytes, size); });

class WorkerSource final : public orvant::TextSource {
public:
    std::size_t Read(char* to, std::size_t room) override {
        return static_cast<std::size_t>(ReadInput(to, static_cast<int>(std::min<std::size_t>(room, 1 << 30))));
    }
};

class WorkerSink final : public orvant::ByteSink {
public:
    bool Write(const std::uint8_t* bytes, std::size_t size) override {
        return TakeBytes(bytes, static_cast<int>(size)) != 0;
    }
};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* orvant_catalogue() {
    static const std::string json = orvant::web::CatalogueJson();
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orvant_error() { return error.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* orvant_text() { return text.data(); }
EMSCRIPTEN_KEEPALIVE double orvant_text_size() { return static_cast<double>(text.size()); }

// Starts a conversion of `files` inputs of `inputSize` bytes in all: 0 with
// the message in orvant_error(); 2 when it keeps its document, 1 when it
// hands it over.
EMSCRIPTEN_KEEPALIVE int orvant_start(const char* args, int size, const char* name, double inputSize, int files) {
    error.clear();
    text = {};
    keepEnd = nullptr;
    conversion.reset();
    const std::vector<std::string_view> list = Arguments(args, size);
    conversion = orvant::web::Conversion::Start(list, name, error);
    if (!conversion)
        return 0;
    // Each file past the first adds at most an end's text.
    const std::uint64_t bound = conversion->TextSizeBound(static_cast<std::uint64_t>(inputSize)) +
                                static_cast<std::uint64_t>(std::max(files, 1) - 1) * conversion->MaxEndSize();
    if (bound > kKeep)
        return 1;
    if (bound > keptRoom) {
        kept.reset(new char[static_cast<std::size_t>(bound)]);
        keptRoom = bound;
    }
    keepEnd = kept.get();
    return 2;
}

// Room for `size` bytes of input, valid until the next call.
EMSCRIPTEN_KEEPALIVE std::uint8_t* orvant_input(int size) {
    input.resize(static_cast<std::size_t>(size));
    return input.data();
}

// The text of the `size` bytes put at orvant_input's room: its size, at
// orvant_text(); 0 while the document is kept.
EMSCRIPTEN_KEEPALIVE int orvant_write(int size) {
    const std::span<const std::uint8_t> bytes(input.data(), static_cast<std::size_t>(size));
    if (keepEnd) {
        keepEnd = conversion->WriteAt(bytes, keepEnd);
        return 0;
    }
    text = conversion->Write(bytes);
    return static_cast<int>(text.size());
}

// The document's last text, at orvant_text(): its size, or -1 with the
// message in orvant_error(). A kept document is all of it.
EMSCRIPTEN_KEEPALIVE double orvant_end() {
    if (keepEnd) {
        char* const end = conversion->EndAt(keepEnd, error);
        if (!end)
            return -1;
        text = {kept.get(), static_cast<std::size_t>(end - kept.get())};
        return static_cast<double>(text.size());
    }
    // The text lives in the conversion: kept until the next one starts.
    text = conversion->End(error);
    return error.empty() ? static_cast<double>(text.size()) : -1;
}

// Ends the current file of several, whose bytes were written, before the
// file `name`: the text's size at orvant_text() (0 while the document is
// kept), or -1 with the message in orvant_error().
EMSCRIPTEN_KEEPALIVE double orvant_next(const char* name) {
    if (keepEnd) {
        char* const end = conversion->EndFileAt(keepEnd, name, error);
        if (!end)
            return -1;
        keepEnd = end;
        return 0;
    }
    text = conversion->EndFile(name, error);
    return error.empty() ? static_cast<double>(text.size()) : -1;
}

// The command that writes what `args` ask for, for cmd when `windows`,
// else for sh; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* orvant_command(const char* args, int size, int windows) {
    static std::string line;
    line = orvant::web::CommandLineOf(Arguments(args, size), windows != 0);
    return line.c_str();
}

// Reads lines into bytes; false with the message in orvant_error().
EMSCRIPTEN_KEEPALIVE int orvant_reverse(const char* args, int size, const char* name) {
    WorkerSource source;
    WorkerSink sink;
    error = orvant::web::Reverse(Arguments(args, size), name, source, sink);
    return error.empty();
}

}  // extern "C"
