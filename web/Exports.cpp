// The module's C interface, for the page's worker: one conversion at a
// time, its arguments as bin2db's, NUL-separated. Text and messages come
// back through a buffer the worker reads with the pointer and size it is
// given; the reverse pulls its text from, and hands its bytes to, the
// worker's functions readInput and takeBytes.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "web/WebApi.h"

namespace {

std::unique_ptr<orvant::web::Conversion> conversion;
std::string error;
std::string_view text;
std::vector<std::uint8_t> input;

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

// Starts a conversion; false with the message in orvant_error().
EMSCRIPTEN_KEEPALIVE int orvant_start(const char* args, int size, const char* name) {
    error.clear();
    text = {};
    conversion.reset();
    const std::vector<std::string_view> list = Arguments(args, size);
    conversion = orvant::web::Conversion::Start(list, name, error);
    return conversion != nullptr;
}

// Room for `size` bytes of input, valid until the next call.
EMSCRIPTEN_KEEPALIVE std::uint8_t* orvant_input(int size) {
    input.resize(static_cast<std::size_t>(size));
    return input.data();
}

// The text of the `size` bytes put at orvant_input's room: its size, at
// orvant_text().
EMSCRIPTEN_KEEPALIVE int orvant_write(int size) {
    text = conversion->Write({input.data(), static_cast<std::size_t>(size)});
    return static_cast<int>(text.size());
}

// The document's last text; -1 with the message in orvant_error().
EMSCRIPTEN_KEEPALIVE int orvant_end() {
    // The text lives in the conversion: kept until the next one starts.
    text = conversion->End(error);
    return error.empty() ? static_cast<int>(text.size()) : -1;
}

// Reads lines into bytes; false with the message in orvant_error().
EMSCRIPTEN_KEEPALIVE int orvant_reverse(const char* args, int size, const char* name) {
    WorkerSource source;
    WorkerSink sink;
    error = orvant::web::Reverse(Arguments(args, size), name, source, sink);
    return error.empty();
}

}  // extern "C"
