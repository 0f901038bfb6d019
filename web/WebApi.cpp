#include "web/WebApi.h"

#include <algorithm>
#include <exception>

#include "core/Choices.h"
#include "core/Syntax.h"

namespace orvant::web {
namespace {

// `text` as a JSON string, quotes included.
std::string Json(std::string_view text) {
    std::string json(1, '"');
    for (const char c : text) {
        switch (c) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\n': json += "\\n"; break;
            case '\t': json += "\\t"; break;
            case '\r': json += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    json += "\\u00";
                    json += kHex[(c >> 4) & 0xF];
                    json += kHex[c & 0xF];
                } else {
                    json += c;
                }
        }
    }
    json += '"';
    return json;
}

// "[a, b, ...]" of what `item` makes of each element of `list`.
template <typename List, typename Item>
std::string JsonArray(const List& list, Item item) {
    std::string json = "[";
    bool first = true;
    for (const auto& element : list) {
        json += first ? "" : ",";
        json += item(element);
        first = false;
    }
    return json + "]";
}

// bin2db's command of `args`; throws UsageError.
bin2db::Options OptionsOf(std::span<const std::string_view> args) {
    const bin2db::Command command = bin2db::ParseArguments(args);
    if (command.action != bin2db::Action::Run)
        throw bin2db::UsageError{"the page runs no --help, --version or --list-syntaxes"};
    if (command.options.input != "-" || command.options.output)
        throw bin2db::UsageError{"the page gives the input and takes the output itself"};
    return command.options;
}

}  // namespace

std::string CatalogueJson() {
    std::string json = "{\"syntaxes\":";
    json += JsonArray(Syntaxes(), [](const Syntax& s) {
        return "{\"name\":" + Json(s.name) + ",\"brief\":" + Json(s.brief) + ",\"description\":" +
               Json(s.description) + ",\"extension\":" + Json(s.extension) +
               ",\"binary\":" + (s.noBinary.empty() ? "true" : "false") +
               ",\"values\":" + (s.noValues.empty() ? "true" : "false") + "}";
    });
    json += ",\"bases\":";
    json += JsonArray(kBaseNames, [](const BaseName& b) { return Json(b.name); });
    json += ",\"targets\":";
    json += JsonArray(kGasTargets, [](const GasTarget& t) {
        return "{\"name\":" + Json(t.name) + ",\"brief\":" + Json(t.brief) + "}";
    });
    json += ",\"options\":";
    json += JsonArray(bin2db::OptionTable(), [](const bin2db::OptionInfo& o) {
        return "{\"long\":" + Json(o.longName) + ",\"short\":" + Json(std::string_view(&o.shortName, o.shortName ? 1 : 0)) +
               ",\"value\":" + Json(o.value) + ",\"help\":" + Json(o.help) + ",\"summary\":" + Json(o.summary) +
               ",\"shapesLines\":" + (o.shapesLines ? "true" : "false") + "}";
    });
    json += "}";
    return json;
}

std::unique_ptr<Conversion> Conversion::Start(std::span<const std::string_view> args, std::string& error) {
    try {
        const bin2db::Options options = OptionsOf(args);
        if (options.reverse) {
            error = "the reverse reads text: give it to Reverse";
            return nullptr;
        }
        return std::unique_ptr<Conversion>(new Conversion(options));
    } catch (const bin2db::UsageError& e) {
        error = e.message;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

Conversion::Conversion(const bin2db::Options& options)
    : options_(options),
      document_(options.perLine, options.crlf ? "\r\n" : "\n", options.format, options.label),
      toSkip_(options.skip),
      left_(options.length) {}

std::string_view Conversion::Write(std::span<const std::uint8_t> bytes) {
    const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(toSkip_, bytes.size()));
    toSkip_ -= skipped;
    bytes = bytes.subspan(skipped);
    bytes = bytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(left_, bytes.size())));
    left_ -= bytes.size();
    text_.resize(document_.MaxTextSize(bytes.size()));
    char* const end = document_.Write(bytes, text_.data());
    return {text_.data(), static_cast<std::size_t>(end - text_.data())};
}

std::string_view Conversion::End(std::string& error) {
    if (toSkip_ > 0) {
        error = OffsetPastEndError("the file", options_.skip, options_.skip - toSkip_);
        return {};
    }
    text_.resize(document_.MaxEndSize());
    char* const end = document_.End(text_.data());
    return {text_.data(), static_cast<std::size_t>(end - text_.data())};
}

std::string Reverse(std::span<const std::string_view> args, TextSource& source, ByteSink& sink) {
    try {
        const bin2db::Options options = OptionsOf(args);
        if (!options.reverse)
            return "the page reads lines only with -r";
        // The bytes past the first options.skip, up to options.length.
        class Range final : public ByteSink {
        public:
            Range(ByteSink& to, std::uint64_t skip, std::uint64_t length) : to_(to), skip_(skip), left_(length) {}
            bool Write(const std::uint8_t* bytes, std::size_t size) override {
                seen |= size != 0;
                const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, size));
                skip_ -= skipped;
                const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(left_, size - skipped));
                left_ -= take;
                return (take == 0 || to_.Write(bytes + skipped, take)) && left_ > 0;
            }
            bool seen = false;

        private:
            ByteSink& to_;
            std::uint64_t skip_;
            std::uint64_t left_;
        };
        if (options.length == 0)
            return {};
        Range range(sink, options.skip, options.length);
        DbLineReader(source, range,
                     {.syntax = options.format.syntax, .endian = options.format.endian, .target = options.target})
            .Read();
        return range.seen ? std::string() : "no data found";
    } catch (const bin2db::UsageError& e) {
        return e.message;
    } catch (const DataLineError& e) {
        return std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace orvant::web
