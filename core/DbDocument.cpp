/*
 * Surrounds the data lines of one or more files with what a syntax needs: preamble, exports,
 * sections, alignment, labels and sizes. The constructor builds the document's head and tail.
 * Write opens a block at a file's first byte or a new part and passes the bytes to the line
 * writer, EndFile closes the last block or writes an empty one, and End adds the tail. Counters of
 * file, part and bytes carry the place between calls, so files must come in the order of their
 * labels, into buffers sized with the bound methods. Map takes the same path with sizes instead of
 * bytes.
 */
#include "core/DbDocument.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "core/Saturating.h"
#include "text/Utf16.h"

namespace orvant {
namespace {

// The fields of a row's lines: {name}, {section}, {align}, {log2} (its
// power of two) and {mask} (one less than it). An empty name or section,
// or an alignment of 0, is unset.
struct Fields {
    std::string_view name = {};
    std::string_view section = {};
    std::uint32_t align = 0;
};

// `pattern` with its fields filled in and each line break made `lineEnd`,
// and `lineEnd` after its last line; nothing for an empty pattern. A
// group between "{{" and "}}" stands only where every field in it is set.
std::string Lines(std::string_view pattern, const Fields& fields, std::string_view lineEnd) {
    if (pattern.empty())
        return {};
    std::string text;
    bool inGroup = false;
    std::string group;
    bool groupSet = true;
    const auto put = [&](std::string_view piece) {
        (inGroup ? group : text) += piece;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        // With an alignment of 16 the pattern "x{{,{align}}}" gives "x,16", and with none it gives
        // "x". The field's own brace is consumed with the field, so the two that remain close the
        // group.
        if (pattern.substr(i, 2) == "{{") {
            inGroup = true;
            group.clear();
            groupSet = true;
            i += 2;
            continue;
        }
        if (inGroup && pattern.substr(i, 2) == "}}") {
            if (groupSet)
                text += group;
            inGroup = false;
            i += 2;
            continue;
        }
        // A brace that opens no field known here is copied like any other character, so patterns
        // can hold braces of the language they write.
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const std::string_view field =
            close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
        if (field == "name" || field == "section" || field == "align" || field == "log2" || field == "mask") {
            std::string value;
            bool set = true;
            if (field == "name") {
                value = fields.name;
                set = !fields.name.empty();
            } else if (field == "section") {
                value = fields.section;
                set = !fields.section.empty();
            } else {
                set = fields.align != 0;
                // An unset alignment counts as 1 here, since 0 has no power of two and one less
                // than it would wrap around. An alignment of 16 gives 16, 4 and 15 for the three
                // fields.
                const std::uint32_t align = std::max<std::uint32_t>(fields.align, 1);
                value = std::to_string(field == "align"  ? align
                                       : field == "log2" ? static_cast<std::uint32_t>(std::countr_zero(align))
                                                         : align - 1);
            }
            // A field outside a group may clear this too, without effect: each "{{" sets it again.
            groupSet = groupSet && set;
            put(value);
            i = close + 1;
            continue;
        }
        if (pattern[i] == '\n') {
            put(lineEnd);
            ++i;
            continue;
        }
        put(pattern.substr(i, 1));
        ++i;
    }
    // Callers that need a fragment inside a line pass an empty `lineEnd`, which also makes the
    // pattern's own line breaks vanish.
    text += lineEnd;
    return text;
}

// The syntax of a format: its own, or the default.
const Syntax& SyntaxOf(const LineFormat& format) { return format.syntax ? *format.syntax : Syntaxes().front(); }

// A syntax can place or align data in two ways: with a line of its own, or with words inside the
// declaration. Either one is enough for these two tests.
bool HasSections(const Syntax& syntax) { return !syntax.sectionOpen.empty() || !syntax.sectionAttribute.empty(); }
bool CanAlign(const Syntax& syntax) { return !syntax.alignLine.empty() || !syntax.alignPrefix.empty(); }

// The line of one zero byte after a file's data.
LineFormat ZeroFormat(const LineFormat& format) {
    // The zero is one byte whatever the width of the data's values, so a byte order has no meaning
    // for it, and an offset would count from this line instead of from the data's start. The rest
    // of the format is kept, so the line looks like the data above it.
    LineFormat zero = format;
    zero.width = 1;
    zero.offsets = false;
    zero.endian = Endian::Unsaid;
    return zero;
}

// The digits of the largest part number and size: a bound of any name.
constexpr std::size_t kNumberDigits = 20;

}  // namespace

// Checks the export, the section, the alignment and the split in that order and returns the first
// problem. The split is divided by the format's width, which must not be 0 by then.
std::string PlacementError(const LineFormat& format, const Placement& placement, bool labelled) {
    const Syntax& syntax = SyntaxOf(format);
    const std::string name(syntax.name);
    if (placement.exported && !syntax.noObjects.empty())
        return "the " + name + " syntax cannot export its labels: " + std::string(syntax.noObjects);
    if (placement.exported && !labelled)
        return "exported data needs labels: name the files, or give --label";
    if (!placement.section.empty()) {
        if (!HasSections(syntax))
            return "the " + name + " syntax has no sections to place data in: " +
                   std::string(syntax.noObjects.empty() ? std::string_view("its assemblers have none")
                                                        : syntax.noObjects);
        // Lines copies the name into the text as it is, with no escaping, so characters that would
        // end a quoted name or the line are refused here.
        if (placement.section.find_first_of("\"\r\n") != std::string::npos)
            return "a section's name cannot hold a double quote or a line break";
    }
    // Alignments of 0 and 1 ask for nothing, so they pass even for a syntax that cannot align.
    if (placement.align > 1) {
        if (!std::has_single_bit(placement.align) || placement.align > kMaxAlign)
            return "the alignment must be a power of two from 1 to " + std::to_string(kMaxAlign) + ", not " +
                   std::to_string(placement.align);
        if (!CanAlign(syntax))
            return "the " + name + " syntax cannot align data: " + std::string(syntax.noAlign);
    }
    if (placement.split > 0) {
        if (!labelled)
            return "split data needs labels: name the files, or give --label";
        const std::uint64_t width = static_cast<std::uint64_t>(format.width);
        // With values of 4 bytes a split of 10 leaves a remainder of 2 and is refused, while 12
        // holds three whole values.
        if (placement.split % width != 0)
            return "a split of " + std::to_string(placement.split) + " bytes would cut a value of " +
                   std::to_string(width) + " bytes";
        if (syntax.evenPerLine && placement.split % 2 != 0)
            return "the " + name + " syntax takes an even split, not " + std::to_string(placement.split) +
                   ": its assemblers pad a line of an odd number of bytes with a zero byte";
    }
    return {};
}

// Without a prefix "2nd-ü.bin" becomes "_2nd___bin": the hyphen, the "ü" and the dot give one "_"
// each, and the leading digit gets one before it. Different names can end up the same, as "a-b"
// and "a.b" do, which LabelsError finds.
std::string LabelOfFileName(std::string_view fileName, std::string_view prefix) {
    std::string label(prefix);
    for (std::size_t i = 0; i < fileName.size();) {
        const char c = fileName[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            label += c;
            ++i;
            continue;
        }
        // One "_" a character: a UTF-8 sequence as one, any other byte alone.
        char32_t code = 0;
        const std::size_t size = DecodeUtf8(fileName.substr(i), code);
        label += '_';
        // Moves on by at least one byte, so that a byte which decodes to nothing cannot hold the
        // loop in place.
        i += std::max<std::size_t>(size, 1);
    }
    // Looks at the finished label, prefix included: a prefix that starts with a letter makes the
    // extra "_" needless.
    if (!label.empty() && label.front() >= '0' && label.front() <= '9')
        label.insert(label.begin(), '_');
    return label;
}

std::string LabelsError(const Syntax& syntax, std::span<const std::string> labels, std::span<const std::string> files) {
    // Every name the labels make, in lower case, with the file it comes
    // from: sorted, two of different files side by side clash.
    struct Made {
        std::string key;
        std::string name;
        std::size_t file;
    };
    std::vector<Made> made;
    const auto add = [&](std::string name, std::size_t file) {
        // Only the letters A to Z are folded, so "Data" and "data" clash. The name keeps its own
        // spelling for the message.
        std::string key = name;
        for (char& c : key)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        made.push_back({std::move(key), std::move(name), file});
    };
    // The derived names count as well: a file labelled "a" also defines "a_size", and so clashes
    // with another file whose label is "a_size".
    for (std::size_t i = 0; i < labels.size(); ++i) {
        add(labels[i], i);
        if (syntax.endLabels)
            add(labels[i] + "_end", i);
        add(labels[i] + "_size", i);
    }
    // Within one key the files stand in ascending order, so the left one of two neighbours is the
    // earlier file, and comparing neighbours is enough to find a clash.
    std::stable_sort(made.begin(), made.end(),
                     [](const Made& a, const Made& b) { return a.key != b.key ? a.key < b.key : a.file < b.file; });
    const auto file = [&](std::size_t i) {
        // Without a file name for this place, the label stands in for it.
        return "'" + (i < files.size() ? files[i] : labels[i]) + "'";
    };
    // The clash of the earliest file, with the first file that clashes with it.
    const Made* first = nullptr;
    const Made* second = nullptr;
    // The comparisons are strict, so between the same two files the first key in sorted order
    // stays. Two files labelled "a" clash in "a" and in "a_size", and the message names "a".
    for (std::size_t i = 0; i + 1 < made.size(); ++i)
        if (made[i].key == made[i + 1].key && made[i].file != made[i + 1].file &&
            (!first || made[i].file < first->file || (made[i].file == first->file && made[i + 1].file < second->file)))
            first = &made[i], second = &made[i + 1];
    if (!first)
        return {};
    return file(first->file) + " and " + file(second->file) + " would both define '" + second->name + "'";
}

DbDocumentWriter::DbDocumentWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format,
                                   std::optional<std::string> label, const Placement& placement)
    : DbDocumentWriter(bytesPerLine, lineEnd, format,
                       label ? std::vector<std::string>{std::move(*label)} : std::vector<std::string>{}, placement) {}

// The order of the steps matters: the section and whether blocks have their own must be settled
// before the document's head and tail are built, and the bound is measured by building a block's
// lines, which need the zero line and all of those.
DbDocumentWriter::DbDocumentWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format,
                                   std::vector<std::string> labels, const Placement& placement)
    : lines_(bytesPerLine, lineEnd, format),
      perLine_(bytesPerLine),
      format_(format),
      syntax_(&SyntaxOf(format)),
      lineEnd_(lineEnd),
      labels_(std::move(labels)),
      placement_(placement) {
    // An alignment of 1 changes nothing, and 0 is the value that Lines and the block methods take
    // as unset.
    if (placement_.align <= 1)
        placement_.align = 0;
    DbLineWriter zero(1, lineEnd, ZeroFormat(format));
    const std::uint8_t nul = 0;
    zero.Append({&nul, 1}, zeroLine_);
    zero.Finish(zeroLine_);
    // A section that was asked for wins. Without one, exported data goes to the syntax's read-only
    // section, and other data gets no section lines.
    section_ = !placement_.section.empty() ? placement_.section
               : placement_.exported       ? std::string(syntax_->readOnlySection)
                                           : std::string();
    // When set, each block opens and closes its section itself. Otherwise one pair of lines in the
    // document's head and tail encloses all the blocks, so the two places must test this flag in
    // opposite ways.
    blockSections_ =
        !section_.empty() && (syntax_->sectionEach || (placement_.split > 0 && !placement_.section.empty()));
    documentHead_ = DocumentHead();
    documentTail_ = DocumentTail();
    // A block's lines with the longest name a part can have, and the
    // largest size.
    std::string longest =
        labels_.empty()
            ? std::string()
            : *std::max_element(labels_.begin(), labels_.end(),
                                [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // A part number has at most 20 digits, as UINT64_MAX does, so a "_" and twenty nines are as
    // long as the suffix can get.
    if (placement_.split > 0)
        longest += "_" + std::string(kNumberDigits, '9');
    const std::string section = section_ + (placement_.split > 0 ? std::string(kNumberDigits, '9') : "");
    // Empty data can have a form of its own, longer or shorter than the usual one, so both are
    // measured. The tail is measured with its zero line and with the longest size it can print.
    const std::size_t head = std::max(BlockHead(longest, section, 0).size(), BlockHead(longest, section, 1).size());
    const std::size_t tail =
        std::max(BlockTail(longest, section, 0, true).size(), BlockTail(longest, section, UINT64_MAX, true).size());
    // CloseBlock also finishes the line writer's last line, so that writer's own bound for no
    // further input is added.
    blockBound_ = SaturatingAdd(SaturatingAdd(head, tail), lines_.MaxTextSize(0));
}

std::string DbDocumentWriter::Exports(std::span<const std::string> names) const {
    std::string lines = Lines(syntax_->exportOpen, {}, lineEnd_);
    // A syntax without a separate way to export sizes exports them as it does labels.
    const std::string_view sizeLine = syntax_->exportSize.empty() ? syntax_->exportLabel : syntax_->exportSize;
    for (const std::string& name : names) {
        lines += Lines(syntax_->exportLabel, {.name = name}, lineEnd_);
        if (syntax_->endLabels)
            lines += Lines(syntax_->exportLabel, {.name = name + "_end"}, lineEnd_);
        lines += Lines(sizeLine, {.name = name + "_size"}, lineEnd_);
    }
    return lines + Lines(syntax_->exportClose, {}, lineEnd_);
}

std::string DbDocumentWriter::DocumentHead() const {
    std::string head;
    if (Labelled() && !syntax_->preamble.empty()) {
        head += Lines(syntax_->preamble, {}, lineEnd_);
        if (placement_.align != 0)
            head += Lines(syntax_->alignPreamble, {}, lineEnd_);
    }
    // With a split, BlockHead exports each part's names instead, so they must not be listed here
    // as well.
    if (placement_.exported && placement_.split == 0)
        head += Exports(labels_);
    if (!section_.empty())
        head += Lines(syntax_->sourceStart, {}, lineEnd_);
    if (!section_.empty() && !blockSections_)
        head += Lines(syntax_->sectionOpen, {.section = section_, .align = placement_.align}, lineEnd_);
    return head;
}

// Mirrors DocumentHead from the inside out: the section that was opened last closes first, then
// the source ends.
std::string DbDocumentWriter::DocumentTail() const {
    std::string tail;
    if (!section_.empty() && !blockSections_)
        tail += Lines(syntax_->sectionClose, {.section = section_}, lineEnd_);
    if (!section_.empty())
        tail += Lines(syntax_->sourceEnd, {}, lineEnd_);
    return tail;
}

// The label is looked up without a check, so in a labelled document no bytes may come after the
// last labelled file has ended. Parts count from 0: a split file labelled "logo" gives "logo_0",
// "logo_1" and so on.
std::string DbDocumentWriter::BlockName(std::size_t file, std::uint64_t part) const {
    if (!Labelled())
        return {};
    return placement_.split > 0 ? labels_[file] + "_" + std::to_string(part) : labels_[file];
}

// Only a section that was asked for is numbered, and only in a split whose syntax does not demand
// a section for each block anyway: ".rom" gives ".rom0", ".rom1". The default read-only section
// keeps its name for all parts.
std::string DbDocumentWriter::BlockSection(std::uint64_t part) const {
    if (!blockSections_ || syntax_->sectionEach || placement_.split == 0)
        return section_;
    return section_ + std::to_string(part);
}

std::string DbDocumentWriter::BlockHead(const std::string& name, const std::string& section, std::uint64_t size) const {
    std::string head;
    const Fields fields{.name = name, .section = section, .align = placement_.align};
    if (blockSections_)
        head += Lines(syntax_->sectionOpen, fields, lineEnd_);
    if (name.empty())
        return head;
    if (placement_.align != 0)
        head += Lines(syntax_->alignLine, fields, lineEnd_);
    // A split's labels are known only as its data comes: each part's stand
    // before it.
    if (placement_.exported && placement_.split > 0) {
        const std::string one[] = {name};
        head += Exports(one);
    }
    // An array of C cannot be empty: unexported, an empty file's name points
    // at no bytes; exported, it is an array of the one zero EndFile adds.
    if (size == 0 && !syntax_->emptySuffix.empty() && !placement_.exported) {
        head += syntax_->emptyOpen;
        head += name;
        head += syntax_->emptySuffix;
        head += lineEnd_;
        return head;
    }
    if (placement_.align != 0 && !syntax_->alignPrefix.empty())
        head += Lines(syntax_->alignPrefix, fields, {});
    // An exported label uses its own wording where the syntax has one, and the ordinary wording
    // otherwise. BlockTail chooses by the same tests, so that both ends of a block agree.
    head +=
        placement_.exported && !syntax_->exportedLabelOpen.empty() ? syntax_->exportedLabelOpen : syntax_->labelOpen;
    head += name;
    head += placement_.exported && !syntax_->exportedLabelSuffix.empty() ? syntax_->exportedLabelSuffix
                                                                         : syntax_->labelSuffix;
    if (!section.empty() && !syntax_->sectionAttribute.empty())
        head += Lines(syntax_->sectionAttribute, fields, {});
    head += syntax_->labelAssign;
    head += lineEnd_;
    return head;
}

std::string DbDocumentWriter::BlockTail(const std::string& name, const std::string& section, std::uint64_t size,
                                        bool zero) const {
    std::string tail;
    const Fields fields{.name = name, .section = section, .align = placement_.align};
    // Must be the same condition as in BlockHead: there the empty form is a complete line that
    // opened nothing, so here nothing may be closed after it.
    const bool emptyForm = size == 0 && !syntax_->emptySuffix.empty() && !placement_.exported;
    // The end label stands before the zero, so the distance between the two labels is the data's
    // size. The size written below leaves the zero out as well.
    if (!name.empty() && syntax_->endLabels) {
        tail += syntax_->labelOpen;
        tail += name;
        tail += "_end";
        tail += placement_.exported && !syntax_->exportedLabelSuffix.empty() ? syntax_->exportedLabelSuffix
                                                                             : syntax_->labelSuffix;
        tail += lineEnd_;
    }
    // The zero after the data, but where the empty form's string holds it.
    if (zero && !emptyForm)
        tail += zeroLine_;
    // Without a name there is no declaration to close and no size to define, only perhaps a
    // section.
    if (name.empty())
        return tail + (blockSections_ ? Lines(syntax_->sectionClose, fields, lineEnd_) : std::string());
    if (!syntax_->dataClose.empty() && !emptyForm) {
        tail += syntax_->dataClose;
        tail += lineEnd_;
    }
    tail += placement_.exported && !syntax_->exportedSizeOpen.empty() ? syntax_->exportedSizeOpen : syntax_->sizeOpen;
    tail += name;
    tail += "_size";
    if (!section.empty() && !syntax_->sectionAttribute.empty())
        tail += Lines(syntax_->sectionAttribute, fields, {});
    tail += syntax_->sizeEquals;
    tail += std::to_string(size);
    tail += syntax_->sizeClose;
    tail += lineEnd_;
    if (blockSections_)
        tail += Lines(syntax_->sectionClose, fields, lineEnd_);
    return tail;
}

char* DbDocumentWriter::OpenBlock(char* out) {
    if (!started_) {
        out = std::copy(documentHead_.begin(), documentHead_.end(), out);
        started_ = true;
    }
    const std::string name = BlockName(file_, part_);
    // The block's final size is not known yet. BlockHead only asks whether it is 0, and since a
    // byte is about to come, 1 stands for any other size.
    const std::string head = BlockHead(name, BlockSection(part_), 1);
    out = std::copy(head.begin(), head.end(), out);
    // Collects the names in the order they are defined, with a split's parts as they arise, for
    // the caller to declare in a header.
    if (!name.empty())
        written_.push_back(name);
    open_ = true;
    partBytes_ = 0;
    return out;
}

char* DbDocumentWriter::CloseBlock(char* out, bool last) {
    out = map_ ? out : lines_.Finish(out);  // mapped, the data's last line belongs to its run
    // The name and the section are made again from the current part number, so the number may move
    // on only after this.
    const std::string tail =
        BlockTail(BlockName(file_, part_), BlockSection(part_), partBytes_, last && placement_.nul);
    out = std::copy(tail.begin(), tail.end(), out);
    open_ = false;
    ++part_;
    return out;
}

char* DbDocumentWriter::Write(std::span<const std::uint8_t> bytes, char* out) {
    return Advance(bytes.data(), bytes.size(), out);
}

// With a split of 4, ten bytes make parts of 4, 4 and 2. The first two close when the next byte's
// part begins, and the third stays open for EndFile. Eight bytes leave the second part open
// although it is full. While mapping, `bytes` is null and only the counts are used.
char* DbDocumentWriter::Advance(const std::uint8_t* bytes, std::uint64_t size, char* out) {
    while (size > 0) {
        // A full part closes only when more bytes come, so that the last
        // one of a file ends with its zero.
        if (open_ && placement_.split > 0 && partBytes_ == placement_.split)
            out = CloseBlock(out, false);
        if (!open_)
            out = OpenBlock(out);
        std::uint64_t take = size;
        if (placement_.split > 0)
            take = std::min<std::uint64_t>(take, placement_.split - partBytes_);
        if (map_) {
            // The text so far is one part, the data another.
            TakeMappedText(out);
            // Once its text has been copied out, the buffer is used again from its start, so it
            // needs room for one step's text and not for the whole document.
            out = mapText_;
            map_->push_back({.text = {}, .file = file_, .first = fileBytes_, .count = take});
        } else {
            out = lines_.Write({bytes, static_cast<std::size_t>(take)}, out);
            bytes += take;
        }
        partBytes_ += take;
        fileBytes_ += take;
        size -= take;
    }
    return out;
}

// Text and data share one type of part: a count of 0 marks text, and a data part has an empty text
// with the file, the first byte and the count.
void DbDocumentWriter::TakeMappedText(const char* out) {
    if (out != mapText_)
        map_->push_back({.text = std::string(static_cast<const char*>(mapText_), out), .file = 0, .first = 0, .count = 0});
}

// Runs through the whole document with this writer's own counters and uses up its tail. It
// therefore needs a writer that has written nothing yet, and that writer cannot write the data
// afterwards.
std::vector<DocumentPart> DbDocumentWriter::Map(std::span<const std::uint64_t> sizes) {
    std::vector<DocumentPart> parts;
    // Every step below writes at most a block's tail, the next one's head
    // and the document's own lines, which the buffer holds; each step's
    // text is taken before the next.
    std::string buffer(SaturatingAdd(MaxEndSize(), 2 * BlockBound()), '\0');
    map_ = &parts;
    mapText_ = buffer.data();
    // Without labels the document is one file. A file that has no entry in `sizes` is taken as
    // empty.
    const std::size_t files = std::max<std::size_t>(labels_.size(), 1);
    for (std::size_t f = 0; f < files; ++f) {
        TakeMappedText(Advance(nullptr, f < sizes.size() ? sizes[f] : 0, mapText_));
        TakeMappedText(f + 1 < files ? EndFile(mapText_) : End(mapText_));
    }
    map_ = nullptr;
    mapText_ = nullptr;
    // Texts next to each other are one.
    std::vector<DocumentPart> joined;
    for (DocumentPart& part : parts) {
        if (part.count == 0 && !joined.empty() && joined.back().count == 0)
            joined.back().text += part.text;
        else
            joined.push_back(std::move(part));
    }
    return joined;
}

DbLineWriter DbDocumentWriter::LineWriter() const { return DbLineWriter(perLine_, lineEnd_, format_); }

char* DbDocumentWriter::EndFile(char* out) {
    if (ended_)
        return out;
    // Advance opens a new part right after it closes a full one, so between calls a file that has
    // had any bytes has an open block. No open block means that no byte came.
    if (!open_) {
        // A file without a byte: its block, in the form of empty data.
        if (!started_) {
            out = std::copy(documentHead_.begin(), documentHead_.end(), out);
            started_ = true;
        }
        // The part number is still 0 here, so with a split an empty file gets a single part, named
        // like the first part of any other.
        const std::string name = BlockName(file_, part_);
        const std::string head = BlockHead(name, BlockSection(part_), 0);
        out = std::copy(head.begin(), head.end(), out);
        if (!name.empty())
            written_.push_back(name);
        partBytes_ = 0;
        // An exported array of C holds the zero that stands for no data.
        const bool zero = placement_.nul || (placement_.exported && !syntax_->emptySuffix.empty());
        const std::string tail = BlockTail(name, BlockSection(part_), 0, zero);
        out = std::copy(tail.begin(), tail.end(), out);
    } else {
        out = CloseBlock(out, true);
    }
    ++file_;
    part_ = 0;
    fileBytes_ = 0;
    open_ = false;
    lines_.Restart();  // each file's offsets count from its start
    // An unlabelled document ends after its one file. From then on EndFile writes nothing, which
    // lets End be called whether or not the last file was ended.
    if (file_ >= std::max<std::size_t>(labels_.size(), 1))
        ended_ = true;
    return out;
}

char* DbDocumentWriter::End(char* out) {
    if (!ended_)
        out = EndFile(out);
    out = std::copy(documentTail_.begin(), documentTail_.end(), out);
    // A second call then adds nothing, and the size bounds that count the tail shrink with it.
    documentTail_.clear();
    return out;
}

std::size_t DbDocumentWriter::MaxTextSize(std::size_t inputSize) const noexcept {
    // Each part that begins within the bytes writes a block's head and the
    // tail of the one before it.
    const std::size_t blocks =
        placement_.split > 0
            ? static_cast<std::size_t>(std::min<std::uint64_t>(inputSize / placement_.split + 2, SIZE_MAX))
            : 1;
    const std::size_t head = started_ ? 0 : documentHead_.size();
    return SaturatingAdd(SaturatingAdd(lines_.MaxTextSize(inputSize), head), SaturatingMul(blocks, BlockBound()));
}

std::size_t DbDocumentWriter::MaxEndSize() const noexcept {
    // The document's head counts here too, because a first file without bytes writes it in EndFile
    // and not in Write.
    return SaturatingAdd(SaturatingAdd(SaturatingAdd(documentHead_.size(), documentTail_.size()), BlockBound()),
                         zeroLine_.size());
}

std::uint64_t DbDocumentWriter::TextSizeBound(std::uint64_t inputSize) const noexcept {
    const std::uint64_t sizes[] = {inputSize};
    return TextSizeBound(sizes);
}

std::uint64_t DbDocumentWriter::TextSizeBound(std::span<const std::uint64_t> sizes) const noexcept {
    std::uint64_t total = SaturatingAdd<std::uint64_t>(documentHead_.size(), documentTail_.size());
    for (const std::uint64_t size : sizes) {
        // Each file starts with a fresh part, so one extra block is enough: 10 bytes split by 4
        // count 3 blocks. An even division counts one too many, which a bound may do, and an empty
        // file still counts its one block.
        const std::uint64_t blocks = placement_.split > 0 ? size / placement_.split + 1 : 1;
        total = SaturatingAdd(total, lines_.TextSizeBound(size));
        total = SaturatingAdd(total, SaturatingMul<std::uint64_t>(blocks, BlockBound()));
        total = SaturatingAdd<std::uint64_t>(total, zeroLine_.size());
    }
    return total;
}

// Measures `bytes` as the whole of the first file. It needs the document's tail, which End clears,
// so it must be called before that.
std::uint64_t DbDocumentWriter::ExactTextSize(std::span<const std::uint8_t> bytes) const {
    const std::string name = BlockName(0, 0);
    const std::string section = BlockSection(0);
    if (placement_.split == 0) {
        // Repeats EndFile's choice for empty data, as the two must agree on whether the zero line
        // is there.
        const bool zero = placement_.nul || (bytes.empty() && placement_.exported && !syntax_->emptySuffix.empty());
        return SaturatingAdd(lines_.ExactTextSize(bytes),
                             static_cast<std::uint64_t>(documentHead_.size() + documentTail_.size() +
                                                        BlockHead(name, section, bytes.size()).size() +
                                                        BlockTail(name, section, bytes.size(), zero).size()));
    }
    // Written once into a buffer that is reused: the lines end at each part.
    DbDocumentWriter fresh(perLine_, lineEnd_, format_, labels_, placement_);
    constexpr std::size_t kChunk = 64 << 10;
    std::vector<char> buffer;
    std::uint64_t size = 0;
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t count = std::min(kChunk, bytes.size() - done);
        // The bound is asked again for each step, as it changes once the head is written, but the
        // buffer never shrinks.
        buffer.resize(std::max(buffer.size(), fresh.MaxTextSize(count)));
        size += static_cast<std::uint64_t>(fresh.Write(bytes.subspan(done, count), buffer.data()) - buffer.data());
        done += count;
    }
    buffer.resize(std::max(buffer.size(), fresh.MaxEndSize()));
    return size + static_cast<std::uint64_t>(fresh.End(buffer.data()) - buffer.data());
}

std::string HeaderText(const LineFormat& format, std::string_view lineEnd, std::span<const std::string> labels,
                       std::string_view guardName) {
    const Syntax& syntax = SyntaxOf(format);
    std::string guard;
    // "my-data.h" gives the guard "MY_DATA_H_INCLUDED", and "2x.h" gives "_2X_H_INCLUDED", since a
    // macro's name cannot start with a digit. Here each byte of a UTF-8 sequence gives its own
    // "_", unlike in LabelOfFileName.
    for (const char c : guardName)
        guard += (c >= 'a' && c <= 'z')                               ? static_cast<char>(c - 32)
                 : ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) ? c
                                                                      : '_';
    if (guard.empty() || (guard.front() >= '0' && guard.front() <= '9'))
        guard.insert(guard.begin(), '_');
    guard += "_INCLUDED";
    std::string text = "#ifndef " + guard + std::string(lineEnd) + "#define " + guard + std::string(lineEnd);
    text += Lines(syntax.preamble, {}, lineEnd);
    text += Lines(syntax.exportOpen, {}, lineEnd);
    // The same choice as in Exports, so that the header declares a size the way the document
    // exports it.
    const std::string_view sizeLine = syntax.exportSize.empty() ? syntax.exportLabel : syntax.exportSize;
    for (const std::string& label : labels) {
        text += Lines(syntax.exportLabel, {.name = label}, lineEnd);
        text += Lines(sizeLine, {.name = label + "_size"}, lineEnd);
    }
    text += Lines(syntax.exportClose, {}, lineEnd);
    text += "#endif" + std::string(lineEnd);
    return text;
}

}  // namespace orvant
