#include "ui/TextAreaAccessible.h"

#include <QAccessible>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/TextAreaWidget.h"

namespace orvant {
namespace {

constexpr std::uint64_t kIntMax = std::numeric_limits<int>::max();
// The value is the whole text up to this size.
constexpr std::uint64_t kValueLimit = std::uint64_t{1} << 20;

QString ToQString(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* MakeTextAreaAccessible(const QString& /*className*/, QObject* object) {
    if (auto* const area = qobject_cast<TextAreaWidget*>(object))
        return new TextAreaAccessible(area);
    return nullptr;
}

}  // namespace

void InstallTextAreaAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeTextAreaAccessible);
        return true;
    }();
    (void)installed;
}

TextAreaAccessible::TextAreaAccessible(TextAreaWidget* area) : QAccessibleWidget(area, QAccessible::EditableText) {}

TextAreaWidget* TextAreaAccessible::Area() const { return static_cast<TextAreaWidget*>(widget()); }

QAccessible::State TextAreaAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString TextAreaAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Area()->Buffer().Size() <= kValueLimit ? Area()->toPlainText() : QString();
    return QAccessibleWidget::text(t);
}

void* TextAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TextAreaAccessible::characterCount() const {
    return static_cast<int>(std::min(Area()->Buffer().Size(), kIntMax));
}

void TextAreaAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Area()->hasSelectedText())
        return;
    *startOffset = static_cast<int>(std::min(Area()->View().SelectionStart(), kIntMax));
    *endOffset = static_cast<int>(std::min(Area()->View().SelectionEnd(), kIntMax));
}

int TextAreaAccessible::selectionCount() const { return Area()->hasSelectedText() ? 1 : 0; }

void TextAreaAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextAreaAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Area()->setSelection(Area()->position(), Area()->position());
}

void TextAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0 || startOffset < 0 || endOffset < 0)
        return;
    Area()->setSelection(static_cast<std::uint64_t>(startOffset), static_cast<std::uint64_t>(endOffset));
}

int TextAreaAccessible::cursorPosition() const { return static_cast<int>(std::min(Area()->position(), kIntMax)); }

void TextAreaAccessible::setCursorPosition(int position) {
    if (position >= 0)
        Area()->setSelection(static_cast<std::uint64_t>(position), static_cast<std::uint64_t>(position));
}

QString TextAreaAccessible::text(int startOffset, int endOffset) const {
    const auto count = static_cast<std::uint64_t>(characterCount());
    const auto start = static_cast<std::uint64_t>(std::max(0, startOffset));
    const std::uint64_t end = endOffset < 0 ? count : std::min<std::uint64_t>(static_cast<std::uint64_t>(endOffset), count);
    if (start >= end)
        return {};
    return ToQString(Area()->Buffer().Read(start, end - start));
}

QString TextAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (offset < 0 || offset > count)
        return {};
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = count;
        return text(0, count);
    }
    const TextBuffer& buffer = Area()->Buffer();
    const std::uint64_t line = buffer.LineOf(static_cast<std::uint64_t>(offset));
    const auto lineStart = static_cast<int>(std::min(buffer.LineStart(line), kIntMax));
    const auto next = static_cast<int>(
        std::min(line + 1 < buffer.LineCount() ? buffer.LineStart(line + 1) : buffer.Size(), kIntMax));
    if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary) {
        *startOffset = lineStart;
        *endOffset = next;
        return text(lineStart, next);
    }
    const QString local = text(lineStart, next);
    const QTextBoundaryFinder::BoundaryType kind = boundaryType == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                   : boundaryType == QAccessible::WordBoundary
                                                       ? QTextBoundaryFinder::Word
                                                       : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, local);
    const int at = offset - lineStart;
    finder.setPosition(at);
    qsizetype from = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    from = std::max<qsizetype>(0, from);
    finder.setPosition(at);
    qsizetype to = finder.toNextBoundary();
    if (to < 0)
        to = local.size();
    *startOffset = lineStart + static_cast<int>(from);
    *endOffset = lineStart + static_cast<int>(to);
    return local.mid(from, to - from);
}

QString TextAreaAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
    int start = -1, end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    if (start <= 0)
        return {};
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TextAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
    int start = -1, end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    if (end < 0 || end >= characterCount())
        return {};
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect TextAreaAccessible::characterRect(int offset) const {
    if (offset < 0)
        return {};
    const QRect box = Area()->characterRect(static_cast<std::uint64_t>(offset));
    if (box.isEmpty())
        return {};
    return {Area()->viewport()->mapToGlobal(box.topLeft()), box.size()};
}

int TextAreaAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Area()->viewport()->mapFromGlobal(point);
    if (!Area()->viewport()->rect().contains(local))
        return -1;
    return static_cast<int>(std::min(Area()->positionAt(local), kIntMax));
}

void TextAreaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The end first, then the start: both are seen where the rows allow.
    setSelection(0, startIndex, endIndex);
    Area()->setSelection(static_cast<std::uint64_t>(std::max(0, endIndex)), static_cast<std::uint64_t>(std::max(0, startIndex)));
}

QString TextAreaAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    // One font and colour for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextAreaAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void TextAreaAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TextAreaAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (startOffset < 0 || endOffset < startOffset)
        return;
    Area()->setSelection(static_cast<std::uint64_t>(startOffset), static_cast<std::uint64_t>(endOffset));
    if (text.isEmpty())
        Area()->Do(textmenu::Command::Delete);
    else
        Area()->insertPlainText(text);
}

}  // namespace orvant
