/*
 * Turns bytes into source text, and such text back into bytes, for a caller that passes bin2db's
 * arguments, and builds the JSON and command line a page shows. A conversion begins with
 * Conversion::Start, takes its input through writes, closes each file but the last with an EndFile
 * call, and finishes with End. Two countdowns, the bytes still to skip and those still to take,
 * carry over from one write to the next and start again for each file. The forms with At write
 * into the caller's memory, while the others fill one buffer they share, so a result must be used
 * before the next such call. Reverse instead runs to its end in one call, pulling text from a
 * source and pushing bytes to a sink.
 */
#include "web/WebApi.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/Choices.h"
#include "core/Syntax.h"
#include "form/Layout.h"
#include "form/Menu.h"
#include "form/Texts.h"

namespace orvant::web {
namespace {

// `text` as a JSON string, quotes included.
std::string Json(std::string_view text) {
    std::string json(1, '"');
    for (const char c : text) {
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\t':
                json += "\\t";
                break;
            case '\r':
                json += "\\r";
                break;
            default:
                // The cast matters where char is signed: the bytes of a UTF-8 sequence would be
                // negative there, so below 0x20, and be escaped one by one instead of passing
                // through unchanged.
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
        // The comma goes before an element, not after it, so an empty list gives "[]" and no comma
        // is left at the end.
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
    // Refused here, though the parser accepts them, because the text goes back to the caller and
    // no file is written.
    if (command.options.output || command.options.depfile || command.options.header)
        throw bin2db::UsageError{"the page takes the output itself"};
    return command.options;
}

// A window's caption without its access key's "&", and without the
// "..." of a command that asks first.
std::string Plain(std::string_view caption) {
    std::string text;
    for (const char c : caption)
        if (c != '&')
            text += c;
    // Tested after the ampersands are gone: "&Save..." becomes "Save...", then "Save".
    if (text.ends_with("..."))
        text.resize(text.size() - 3);
    return text;
}

// The page's texts, Hungarian and English: the window's own words where
// it has the control, the page's own beside them, all from the one
// catalogue of the window's words.
struct PageText {
    std::string_view key;
    std::string hu;
    std::string en;
};

PageText Both(std::string_view key, const Words& words) { return {key, Plain(words.hu), Plain(words.en)}; }
PageText MenuWords(std::string_view key, menu::Command command) { return Both(key, menu::RowOf(command).caption); }
PageText ControlWords(std::string_view key, layout::Control control) { return Both(key, layout::Row(control).caption); }
PageText HintOf(std::string_view key, layout::Control control) {
    // A hint is taken as it stands, past Plain, so an ampersand or closing dots in it stay.
    const Words& hint = layout::Row(control).hint;
    return {key, hint.hu, hint.en};
}

// The submenu of the row before the first of `command`'s group.
PageText SubmenuOf(std::string_view key, menu::Command command) {
    for (std::size_t i = 0; i < menu::kMenuBar.size(); ++i)
        if (menu::kMenuBar[i].command == command) {
            // Walks back from the command's own row to the nearest one of kind Menu, whose caption
            // names the group. The test of i stops the walk at row 0.
            while (i > 0 && menu::kMenuBar[i].kind != menu::Kind::Menu)
                --i;
            return Both(key, menu::kMenuBar[i].caption);
        }
    // A command that is not in the menu bar gives its key with empty texts.
    return {key, {}, {}};
}

std::vector<PageText> PageTexts() {
    using layout::Control;
    using menu::Command;
    std::vector<PageText> texts{
        Both("title", texts::kProgramName),
        ControlWords("perLine", Control::Label1),
        ControlWords("load", Control::Button1),
        ControlWords("syntax", Control::Label2),
        SubmenuOf("base", Command::BaseHex),
        MenuWords("hex", Command::BaseHex),
        MenuWords("dec", Command::BaseDec),
        MenuWords("bin", Command::BaseBin),
        MenuWords("lower", Command::LowerCase),
        SubmenuOf("width", Command::Width1),
        MenuWords("width1", Command::Width1),
        MenuWords("width2", Command::Width2),
        MenuWords("width4", Command::Width4),
        SubmenuOf("order", Command::OrderLittle),
        MenuWords("little", Command::OrderLittle),
        MenuWords("big", Command::OrderBig),
        MenuWords("offsets", Command::Offsets),
        ControlWords("label", Control::Label6),
        HintOf("labelHint", Control::Edit2),
        ControlWords("start", Control::Label7),
        HintOf("startHint", Control::Edit3),
        ControlWords("length", Control::Label8),
        HintOf("lengthHint", Control::Edit4),
        MenuWords("export", Command::Export),
        MenuWords("nul", Command::Nul),
        ControlWords("section", Control::Label9),
        HintOf("sectionHint", Control::Edit5),
        ControlWords("align", Control::Label10),
        HintOf("alignHint", Control::Edit6),
        MenuWords("copy", Command::CopyAll),
        MenuWords("copyCommand", Command::CopyCommand),
        MenuWords("save", Command::Save),
        ControlWords("cancel", Control::Button3),
    };
    // These keys must differ from those above: CatalogueJson writes them all as members of one
    // object and checks for no duplicates.
    for (const texts::PageWords& text : texts::kPageOnly)
        texts.push_back(Both(text.key, text.words));
    return texts;
}

}  // namespace

std::string CatalogueJson() {
    std::string json = "{\"syntaxes\":";
    json += JsonArray(Syntaxes(), [](const Syntax& s) {
        // The two flags are inverted: an empty noBinary or noValues gives true.
        return "{\"name\":" + Json(s.name) + ",\"brief\":" + Json(s.brief) + ",\"description\":" + Json(s.description) +
               ",\"briefHu\":" + Json(s.briefHu) + ",\"descriptionHu\":" + Json(s.descriptionHu) +
               ",\"extension\":" + Json(s.extension) + ",\"binary\":" + (s.noBinary.empty() ? "true" : "false") +
               ",\"values\":" + (s.noValues.empty() ? "true" : "false") + "}";
    });
    json += ",\"bases\":";
    json += JsonArray(kBaseNames, [](const BaseName& b) { return Json(b.name); });
    json += ",\"targets\":";
    json += JsonArray(kGasTargets, [](const GasTarget& t) {
        return "{\"name\":" + Json(t.name) + ",\"brief\":" + Json(t.brief) + "}";
    });
    // The default is read from a fresh Options, so it follows a change there.
    json += ",\"perLine\":{\"min\":1,\"max\":" + std::to_string(INT32_MAX) +
            ",\"default\":" + std::to_string(bin2db::Options{}.perLine) + "}";
    json += ",\"widths\":[1,2,4],\"texts\":{";
    bool first = true;
    for (const PageText& text : PageTexts()) {
        // Appended piece by piece: GCC 12 warns (falsely, -Wrestrict) on a
        // literal added to a temporary string.
        json += first ? "" : ",";
        json += Json(text.key);
        json += ":{\"hu\":";
        json += Json(text.hu);
        json += ",\"en\":";
        json += Json(text.en);
        json += "}";
        first = false;
    }
    json += "}";
    json += ",\"options\":";
    json += JsonArray(bin2db::OptionTable(), [](const bin2db::OptionInfo& o) {
        // A short name of 0 means there is none: the view then has length 0 and the member is
        // written as "".
        return "{\"long\":" + Json(o.longName) +
               ",\"short\":" + Json(std::string_view(&o.shortName, o.shortName ? 1 : 0)) +
               ",\"value\":" + Json(o.value) + ",\"help\":" + Json(o.help) + ",\"summary\":" + Json(o.summary) +
               ",\"shapesLines\":" + (o.shapesLines ? "true" : "false") + "}";
    });
    json += "}";
    return json;
}

std::string CommandLineOf(std::span<const std::string_view> args, bool windowsShell) {
    try {
        const bin2db::Command command = bin2db::ParseArguments(args);
        // Unlike OptionsOf, this lets the options for output files through; a reverse, or an
        // action other than Run, has an empty command line.
        if (command.action != bin2db::Action::Run || command.options.reverse)
            return {};
        // The page's line ends are its own choice, whatever the system's.
        return bin2db::CommandLine("bin2db", bin2db::CommandArguments(command.options, true),
                                   windowsShell ? bin2db::Shell::Cmd : bin2db::Shell::Posix);
    } catch (const bin2db::UsageError&) {
        return {};
    }
}

// Gives null with the message in `error` when the arguments are refused or an exception is thrown.
// `error` is left untouched on success, so the caller clears it first.
std::unique_ptr<Conversion> Conversion::Start(std::span<const std::string_view> args, std::string_view inputName,
                                              std::string& error) {
    try {
        const bin2db::Options options = OptionsOf(args);
        if (options.reverse) {
            error = "the reverse reads text: give it to Reverse";
            return nullptr;
        }
        return std::unique_ptr<Conversion>(new Conversion(options, inputName));
    } catch (const bin2db::UsageError& e) {
        error = e.message;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

// options_ keeps the skip and length as given, since EndFileAt sets the countdowns toSkip_ and
// left_ from them again.
Conversion::Conversion(const bin2db::Options& options, std::string_view inputName)
    : options_(options),
      inputName_(inputName),
      document_(options.perLine, options.crlf ? "\r\n" : "\n", options.format, options.labels, options.placement),
      toSkip_(options.skip),
      left_(options.length) {}

// Grows the shared buffer without keeping its old contents. room_ changes after the allocation, so
// if that throws, the old buffer and its size still agree.
char* Conversion::Room(std::size_t size) {
    if (size > room_) {
        text_.reset(new char[size]);
        room_ = size;
    }
    return text_.get();
}

std::size_t Conversion::MaxTextSize(std::size_t inputSize) const noexcept {
    // Bytes still to be skipped are not subtracted, so the result may be larger than needed.
    return document_.MaxTextSize(static_cast<std::size_t>(std::min<std::uint64_t>(left_, inputSize)));
}

std::uint64_t Conversion::TextSizeBound(std::uint64_t inputSize) const noexcept {
    const std::uint64_t sizes[] = {inputSize};
    return TextSizeBound(sizes);
}

std::uint64_t Conversion::TextSizeBound(std::span<const std::uint64_t> sizes) const noexcept {
    std::vector<std::uint64_t> taken;
    // The inner min keeps the subtraction from wrapping. With skip 4 and length 3, a file of 10
    // bytes counts 3, and one of 2 bytes counts 0.
    for (const std::uint64_t size : sizes)
        taken.push_back(std::min(size - std::min(size, options_.skip), options_.length));
    const std::uint64_t text = document_.TextSizeBound(taken);
    // Stops at UINT64_MAX instead of wrapping to a small number, which a caller would take for
    // enough room.
    return text > UINT64_MAX - MaxEndSize() ? UINT64_MAX : text + MaxEndSize();
}

// `out` needs room for the text of these bytes; the return value is the new end. With skip 3 and
// length 4, writes of 5 bytes pass on 2, then 2, then none.
char* Conversion::WriteAt(std::span<const std::uint8_t> bytes, char* out) {
    const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(toSkip_, bytes.size()));
    toSkip_ -= skipped;
    bytes = bytes.subspan(skipped);
    bytes = bytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(left_, bytes.size())));
    left_ -= bytes.size();
    return document_.Write(bytes, out);
}

char* Conversion::EndAt(char* out, std::string& error) {
    // A skip left over means the input ended before the offset. What was skipped is then the
    // file's whole size: skip 10 with 6 left reports 4 bytes. A file of exactly 10 bytes passes.
    if (toSkip_ > 0) {
        error = OffsetPastEndError('"' + inputName_ + '"', options_.skip, options_.skip - toSkip_);
        return nullptr;
    }
    return document_.End(out);
}

char* Conversion::EndFileAt(char* out, std::string_view nextName, std::string& error) {
    if (toSkip_ > 0) {
        error = OffsetPastEndError('"' + inputName_ + '"', options_.skip, options_.skip - toSkip_);
        return nullptr;
    }
    // Each file from its own start, past its own skip, at most its length.
    toSkip_ = options_.skip;
    left_ = options_.length;
    // Replaced only after the check above, whose message must name the file that just ended.
    inputName_ = nextName;
    return document_.EndFile(out);
}

std::string_view Conversion::EndFile(std::string_view nextName, std::string& error) {
    char* const text = Room(MaxEndSize());
    char* const end = EndFileAt(text, nextName, error);
    // An empty view stands for a failure as well as for an end without text, so the caller tells
    // them apart by `error`, which must be empty beforehand.
    return end ? std::string_view(text, static_cast<std::size_t>(end - text)) : std::string_view();
}

std::string_view Conversion::Write(std::span<const std::uint8_t> bytes) {
    // Measured before WriteAt lowers left_, on which the size depends.
    char* const text = Room(MaxTextSize(bytes.size()));
    return {text, static_cast<std::size_t>(WriteAt(bytes, text) - text)};
}

std::string_view Conversion::End(std::string& error) {
    char* const text = Room(MaxEndSize());
    char* const end = EndAt(text, error);
    return end ? std::string_view(text, static_cast<std::size_t>(end - text)) : std::string_view();
}

std::string Reverse(std::span<const std::string_view> args, std::string_view inputName, TextSource& source,
                    ByteSink& sink) {
    try {
        const bin2db::Options options = OptionsOf(args);
        if (!options.reverse)
            return "the page reads lines only with -r";
        // The bytes past the first options.skip, up to options.length.
        class Range final : public ByteSink {
        public:
            Range(ByteSink& to, std::uint64_t skip, std::uint64_t length) : to_(to), skip_(skip), left_(length) {}
            bool Write(const std::uint8_t* bytes, std::size_t size) override {
                // Counts bytes before the skip is applied, so that data lying wholly outside the
                // range is not reported as no data.
                seen |= size != 0;
                const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, size));
                skip_ -= skipped;
                const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(left_, size - skipped));
                left_ -= take;
                // False once the length is used up or the sink refuses. With skip 2 and length 3,
                // a first write of 4 bytes passes on 2 and returns true; a second passes on 1 and
                // returns false. A write skipped whole never reaches the sink.
                return (take == 0 || to_.Write(bytes + skipped, take)) && left_ > 0;
            }
            bool seen = false;

        private:
            ByteSink& to_;
            std::uint64_t skip_;
            std::uint64_t left_;
        };
        // Nothing is wanted, so the source is not read and its lines are not checked.
        if (options.length == 0)
            return {};
        Range range(sink, options.skip, options.length);
        DbLineReader(source, range,
                     {.syntax = options.format.syntax, .endian = options.format.endian, .target = options.target})
            .Read();
        // A skip past the last byte is no error here, unlike in EndAt: the result is empty and the
        // sink got nothing.
        return range.seen ? std::string() : std::string(inputName) + ": no data found";
    } catch (const bin2db::UsageError& e) {
        return e.message;
    } catch (const DataLineError& e) {
        // Caught apart from other exceptions to put the place before the message, as in
        // "name:12:5: ". Bytes already handed to the sink are not taken back.
        return std::string(inputName) + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " +
               e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace orvant::web
