// What the text area's text costs below any toolkit, for a file given on
// the command line: reading it and indexing its lines (LoadDbSource), the
// last line and a middle one read as a view reads them, Ctrl+End's and a
// scroll bar drag's work in the view, Save of the whole text, and the peak
// resident size. A figure of the toolkits' own benchmarks less these is
// what their painting costs.
//
// Usage: source_bench FILE [PER_LINE] [BASE: hex|dec|bin]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Syntax.h"
#include "form/LoadFile.h"
#include "form/SaveFile.h"
#include "form/TextBuffer.h"
#include "form/TextView.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A font of a typical width: Tahoma at 8 points, about 5 pixels a character.
class TypicalMeasure : public orvant::TextMeasure {
public:
    [[nodiscard]] int LineHeight() const override { return 13; }
    [[nodiscard]] int Advance(char32_t c) const override { return c == U' ' ? 3 : 6; }
    [[nodiscard]] int TabStop() const override { return 32; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: source_bench FILE [PER_LINE] [hex|dec|bin]\n");
        return 2;
    }
    const std::string path = argv[1];
    orvant::LoadChoices choices;
    choices.perLine = argc > 2 ? std::atoi(argv[2]) : 16;
    choices.format.syntax = &orvant::Syntaxes().front();
    if (argc > 3)
        choices.format.base = std::string(argv[3]) == "dec"   ? orvant::Base::Dec
                              : std::string(argv[3]) == "bin" ? orvant::Base::Bin
                                                              : orvant::Base::Hex;
    auto start = std::chrono::steady_clock::now();
    const auto source = orvant::LoadDbSource({path}, choices, "\n", {.whileBuilding = 0, .held = 0});
    const double load = Seconds(start);

    orvant::TextBuffer buffer;
    buffer.Reset(source);
    const TypicalMeasure measure;
    orvant::TextView view(buffer, measure);
    view.SetSize(600, 250);
    start = std::chrono::steady_clock::now();
    view.TextReplaced();
    std::size_t painted = view.Rows().size();
    const double first = Seconds(start);

    start = std::chrono::steady_clock::now();
    view.Key(orvant::TextKey::TextEnd);
    painted += view.Rows().size();
    const double end = Seconds(start);

    start = std::chrono::steady_clock::now();
    view.ScrollTo(view.ScrollBar().maximum / 2);
    painted += view.Rows().size();
    const double drag = Seconds(start);

    const std::string out = (std::filesystem::temp_directory_path() / "source_bench.asm").string();
    start = std::chrono::steady_clock::now();
    orvant::SaveText(out, buffer);
    const double save = Seconds(start);
    std::filesystem::remove(out);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s: %llu lines, %llu characters; load %.3f s, first rows %.1f ms, Ctrl+End %.1f ms, "
                "drag %.1f ms, save %.3f s, peak %.1f MiB (%zu rows painted)\n",
                path.c_str(), static_cast<unsigned long long>(buffer.LineCount()),
                static_cast<unsigned long long>(buffer.Size()), load, first * 1e3, end * 1e3, drag * 1e3, save,
                static_cast<double>(usage.ru_maxrss) / 1024.0, painted);
    return 0;
}
