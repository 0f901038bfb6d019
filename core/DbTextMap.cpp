#include "core/DbTextMap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orvant {

DbTextMap::DbTextMap(DbDocumentWriter writer, std::vector<std::span<const std::uint8_t>> files, std::uint64_t step)
    : files_(std::move(files)), lineEndSize_(writer.LineEnd().size()), writer_(writer.LineWriter()) {
    if (writer.LineEnd().empty() || writer.LineEnd().back() != '\n')
        throw std::invalid_argument("a text map's lines end with \"\\n\"");
    std::vector<std::uint64_t> sizes;
    for (const auto& file : files_)
        sizes.push_back(file.size());

    // The runs and their lines first: the index's step follows from them,
    // and the data runs' sizes from the index.
    std::uint64_t dataLines = 0;
    for (DocumentPart& part : writer.Map(sizes)) {
        Run run;
        run.start = size_;
        run.firstLine = lines_;
        if (part.count == 0) {
            run.text = std::move(part.text);
            run.size = run.text.size();
            for (std::size_t i = 0; i < run.text.size(); ++i)
                if (run.text[i] == '\n')
                    run.lineStarts.push_back(i + 1);
            run.lineStarts.insert(run.lineStarts.begin(), 0);
            run.lines = run.lineStarts.size() - 1;
            if (run.lineStarts.back() != run.size)
                throw std::logic_error("a document's text between its data ends with a line end");
            run.lineStarts.pop_back();
        } else {
            run.data = true;
            run.file = part.file;
            run.first = part.first;
            run.count = part.count;
            run.lines = writer_.LineCount(part.count);
            dataLines += run.lines;
        }
        lines_ += run.lines;
        runs_.push_back(std::move(run));
    }
    step_ = std::max({step, std::uint64_t{1}, dataLines / kMaxIndex + 1});

    // The sizes and the index, from the size of each step's lines.
    size_ = 0;
    for (Run& run : runs_) {
        run.start = size_;
        if (run.data) {
            run.index = index_.size();
            std::uint64_t offset = 0;
            for (std::uint64_t line = 0; line < run.lines; line += step_) {
                index_.push_back(offset);
                offset += LinesSize(run, line, std::min(run.lines, line + step_));
            }
            run.size = offset;
        }
        size_ += run.size;
    }
}

std::span<const std::uint8_t> DbTextMap::LineBytes(const Run& run, std::uint64_t line, std::uint64_t end) const {
    const std::uint64_t from = writer_.LineByteStart(line, run.count);
    const std::uint64_t to = end >= run.lines ? run.count : writer_.LineByteStart(end, run.count);
    return files_[run.file].subspan(static_cast<std::size_t>(run.first + from), static_cast<std::size_t>(to - from));
}

std::uint64_t DbTextMap::LinesSize(const Run& run, std::uint64_t line, std::uint64_t end) const {
    if (line >= end)
        return 0;
    return writer_.ExactTextSize(LineBytes(run, line, end), run.first + writer_.LineByteStart(line, run.count));
}

std::uint64_t DbTextMap::DataLineStart(const Run& run, std::uint64_t line) const {
    const std::uint64_t entry = line / step_;
    return index_[run.index + static_cast<std::size_t>(entry)] + LinesSize(run, entry * step_, line);
}

std::uint64_t DbTextMap::DataLineOf(const Run& run, std::uint64_t offset) const {
    // The last entry at or before the offset, then line by line.
    const std::size_t entries = static_cast<std::size_t>((run.lines + step_ - 1) / step_);
    const auto begin = index_.begin() + static_cast<std::ptrdiff_t>(run.index);
    const auto after = std::upper_bound(begin, begin + static_cast<std::ptrdiff_t>(entries), offset);
    std::uint64_t line = static_cast<std::uint64_t>(after - begin - 1) * step_;
    std::uint64_t start = *(after - 1);
    for (;; ++line) {
        const std::uint64_t size = LinesSize(run, line, line + 1);
        if (offset < start + size || line + 1 >= run.lines)
            return line;
        start += size;
    }
}

const DbTextMap::Run& DbTextMap::RunOfLine(std::uint64_t line) const {
    // Every run holds a line at least: the last that starts at or before
    // the line holds it.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), line,
                                        [](std::uint64_t l, const Run& run) { return l < run.firstLine; });
    return *(after - 1);
}

const DbTextMap::Run& DbTextMap::RunOfPosition(std::uint64_t position) const {
    // Every run holds a character at least.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), position,
                                        [](std::uint64_t p, const Run& run) { return p < run.start; });
    return *(after - 1);
}

std::uint64_t DbTextMap::LineStart(std::uint64_t line) const {
    if (line >= lines_)
        return size_;
    const Run& run = RunOfLine(line);
    const std::uint64_t inRun = line - run.firstLine;
    return run.start + (run.data ? DataLineStart(run, inRun) : run.lineStarts[static_cast<std::size_t>(inRun)]);
}

std::uint64_t DbTextMap::LineOf(std::uint64_t position) const {
    if (position >= size_)
        return lines_;
    const Run& run = RunOfPosition(position);
    const std::uint64_t offset = position - run.start;
    if (run.data)
        return run.firstLine + DataLineOf(run, offset);
    const auto after = std::upper_bound(run.lineStarts.begin(), run.lineStarts.end(), offset);
    return run.firstLine + static_cast<std::uint64_t>(after - run.lineStarts.begin() - 1);
}

void DbTextMap::Read(std::uint64_t position, std::span<char> out) const {
    if (position > size_ || out.size() > size_ - position)
        throw std::out_of_range("a text map's read past its end");
    // Lines of data are written a few at a time, so that the buffer stays
    // small however much is read.
    constexpr std::uint64_t kLinesAtOnce = 256;
    while (!out.empty()) {
        const Run& run = RunOfPosition(position);
        const std::uint64_t offset = position - run.start;
        std::size_t taken = 0;
        if (!run.data) {
            taken = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), run.size - offset));
            std::memcpy(out.data(), run.text.data() + offset, taken);
        } else {
            // The lines that hold what is asked for, a few at a time.
            const std::uint64_t line = DataLineOf(run, offset);
            const std::uint64_t last = DataLineOf(run, std::min<std::uint64_t>(run.size, offset + out.size()) - 1);
            const std::uint64_t end = std::min(last + 1, line + kLinesAtOnce);
            const std::span<const std::uint8_t> bytes = LineBytes(run, line, end);
            writer_.Seek(run.first + writer_.LineByteStart(line, run.count));
            buffer_.resize(std::max(buffer_.size(), writer_.MaxTextSize(bytes.size())));
            char* written = writer_.Write(bytes, buffer_.data());
            // Only complete lines: the writer's open line ends here.
            written = writer_.Finish(written);
            const std::uint64_t skip = offset - DataLineStart(run, line);
            const auto size = static_cast<std::uint64_t>(written - buffer_.data());
            taken = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size - skip));
            std::memcpy(out.data(), buffer_.data() + skip, taken);
        }
        position += taken;
        out = out.subspan(taken);
    }
}

}  // namespace orvant
