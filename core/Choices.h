// The rules for the choices that shape written lines, beyond the syntax
// and its format: the numbers that pick a part of the input, the label,
// and what the lines cannot take. bin2db and the window both read them
// here, so that each refuses the same choices with the same words.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbDocument.h"
#include "core/DbLines.h"

namespace orvant {

enum class NumberError { None, NotANumber, TooLarge };

// Digits only, in base 10, or base 16 after "0x" or "0X" when `allowHex`.
// No sign, no space. `value` is set only when the result is None.
NumberError ParseCount(std::string_view text, bool allowHex, std::uint64_t& value);

// A start ("offset") or a length in bytes, decimal or 0x hexadecimal. Sets
// `value` and returns an empty text, or returns why `text` is not one:
//   offset must be a decimal or 0x hexadecimal number, not 'TEXT'
//   length 'TEXT' is too large; the largest is 18446744073709551615
enum class RangeField { Offset, Length };
std::string ParseRangeNumber(RangeField field, std::string_view text, std::uint64_t& value);

// An alignment in bytes, as --align takes it: a power of two from 1 to
// kMaxAlign, decimal or 0x hexadecimal. Sets `value` and returns an empty
// text, or returns why `text` is not one.
std::string ParseAlignment(std::string_view text, std::uint32_t& value);

// Why lines of `format` with `perLine` values a line, under `label` when
// there is one, placed as `placement` says, cannot be written: the label's
// error first (LabelError), then the format's (FormatError), then the
// placement's (PlacementError). Empty when they can.
// `named` tells that the data is labelled after its files, whose labels
// FileLabels has checked.
std::string WritingError(const LineFormat& format, std::int32_t perLine, const std::optional<std::string>& label,
                         const Placement& placement = {}, bool named = false);

// The labels of the data of the files called `fileNames` (no folders), in
// that order, as bin2db labels several files: LabelOfFileName with
// `prefix`. Sets `labels`, and returns why they cannot be, naming the file:
// a label that the syntax's assemblers reserve (LabelError), or two that
// clash (LabelsError), with `remedy` after it (what the user can do: "give
// --prefix"). Empty when they can.
std::string FileLabels(const Syntax& syntax, std::span<const std::string> fileNames, std::string_view prefix,
                       std::vector<std::string>& labels, std::string_view remedy = "give --prefix");

// The error of a start beyond the end of an input of `size` bytes; `name`
// is the input as messages name it, quotes included where it has them.
std::string OffsetPastEndError(std::string_view name, std::uint64_t offset, std::uint64_t size);

}  // namespace orvant
