// bin2db's option parser on any arguments: it accepts them or reports a
// usage error, and never crashes. Arguments are the input split at NUL.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\0', at);
        if (end == std::string_view::npos)
            end = text.size();
        args.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    try {
        (void)bin2db::ParseArguments(args);
    } catch (const bin2db::UsageError&) {
    }
    return 0;
}
