// Input throughput of the db line engine, against a memcpy of the same
// amount of output: the engine cannot beat writing its output once. And the
// reader's throughput in text read, the other way.
#include "core/DbLines.h"
#include "core/DbReader.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kInputSize = 16 << 20;

const std::vector<std::uint8_t>& Input() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::mt19937 rng(42);
        std::vector<std::uint8_t> b(kInputSize);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(rng());
        return b;
    }();
    return bytes;
}

// Writes the whole input with `writer` once an iteration.
void WriteAll(benchmark::State& state, orvant::DbLineWriter& writer) {
    const auto& input = Input();
    std::vector<char> out(writer.MaxTextSize(input.size()));
    for (auto _ : state) {
        char* end = writer.Write(input, out.data());
        end = writer.Finish(end);
        benchmark::DoNotOptimize(end);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

void Engine(benchmark::State& state) {
    orvant::DbLineWriter writer(static_cast<std::int32_t>(state.range(0)));
    WriteAll(state, writer);
}

// Copies as many bytes as the engine writes for the same input.
void MemcpyBound(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const std::size_t textSize = orvant::DbLineWriter(n).TextSizeBound(kInputSize);
    std::vector<char> from(textSize, 'x');
    std::vector<char> to(textSize);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), textSize);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    // Counted in input bytes, to compare with Engine directly.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kInputSize));
}

// The writer of 16-byte lines that a benchmark's arguments name: syntax
// index, then base (0 hex, 1 dec, 2 bin). The label says which.
orvant::DbLineWriter SyntaxWriter(benchmark::State& state) {
    const orvant::Syntax& syntax = orvant::Syntaxes()[static_cast<std::size_t>(state.range(0))];
    const auto base = static_cast<orvant::Base>(state.range(1));
    state.SetLabel(std::string(syntax.name) + (base == orvant::Base::Hex   ? " hex"
                                                : base == orvant::Base::Dec ? " dec"
                                                                             : " bin"));
    return orvant::DbLineWriter(16, "\n", {.syntax = &syntax, .base = base});
}

// Every syntax and base.
void Syntax(benchmark::State& state) {
    orvant::DbLineWriter writer = SyntaxWriter(state);
    WriteAll(state, writer);
}

// Values of 1, 2 and 4 bytes in NASM's syntax (dw, dd), each base: the
// input's bytes per second, so words and longs compare with bytes. 16
// values a line. Arguments: width, then base.
void Widths(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto base = static_cast<orvant::Base>(state.range(1));
    state.SetLabel("width " + std::to_string(width) + (base == orvant::Base::Hex   ? " hex"
                                                       : base == orvant::Base::Dec ? " dec"
                                                                                   : " bin"));
    orvant::DbLineWriter writer(16, "\n", {.syntax = orvant::FindSyntax("nasm"), .base = base, .width = width});
    WriteAll(state, writer);
}

// Reads the lines of the input back, in pieces of 256 KiB as bin2db reads
// them; counted in characters of text. Arguments as SyntaxWriter's.
void Reader(benchmark::State& state) {
    orvant::DbLineWriter writer = SyntaxWriter(state);
    // Read untold, as the lines of most syntaxes can be; C's initializer
    // lines need --syntax c, and are read as bin2db -r --syntax c reads.
    const orvant::Syntax& syntax = orvant::Syntaxes()[static_cast<std::size_t>(state.range(0))];
    const orvant::ReadFormat format{.syntax = syntax.name == "c" ? &syntax : nullptr};
    // Lines that bin2db refuses to write (C's binary literals) are not read.
    if (const std::string refused = orvant::FormatError({.syntax = &syntax, .base = static_cast<orvant::Base>(state.range(1))}, 16);
        !refused.empty()) {
        state.SkipWithError(refused.c_str());
        return;
    }
    std::string text;
    writer.Append(Input(), text);
    writer.Finish(text);
    // The bytes go nowhere, as bin2db -r's go to /dev/null.
    class Discard final : public orvant::ByteSink {
    public:
        bool Write(const std::uint8_t* bytes, std::size_t size) override {
            benchmark::DoNotOptimize(bytes);
            benchmark::DoNotOptimize(size);
            return true;
        }
    };
    for (auto _ : state) {
        orvant::StringSource source(text);
        Discard sink;
        orvant::DbLineReader(source, sink, format).Read();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(Engine)->Arg(1)->Arg(16)->Arg(9999)->Unit(benchmark::kMillisecond);
const std::vector<std::vector<std::int64_t>> kSyntaxesAndBases{
    benchmark::CreateDenseRange(0, static_cast<std::int64_t>(orvant::Syntaxes().size()) - 1, 1), {0, 1, 2}};
BENCHMARK(Syntax)->ArgsProduct(kSyntaxesAndBases)->Unit(benchmark::kMillisecond);
BENCHMARK(Reader)->ArgsProduct(kSyntaxesAndBases)->Unit(benchmark::kMillisecond);
BENCHMARK(Widths)->ArgsProduct({{1, 2, 4}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyBound)->Arg(1)->Arg(16)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
