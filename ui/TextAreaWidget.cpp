/*
 * Draws a wrapped, editable plain text in a scroll area and turns Qt's events into calls on a
 * TextView that works on a TextBuffer. Keys, mouse, wheel, input method and menu commands act on
 * the view; most edits go through ReplaceSelection, which also tells assistive technology what
 * went and what came. Whatever moved the text, the caret or the scroll position then has to reach
 * Changed, which syncs the scroll bar, asks for a repaint and emits the signals by comparing with
 * the state it last reported. Measuring and painting share one QtTextMeasure, so the rows are
 * drawn with the widths they were wrapped by. Text that replaces the whole goes into the buffer
 * first, and the view is told straight after.
 */
#include "ui/TextAreaWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <new>
#include <string_view>

#include "sys/Exception.h"
#include "ui/Application.h"
#include "ui/TextAreaAccessible.h"

namespace orvant {
namespace {

// Notices to assistive technology carry at most this much of a text: a
// paste of megabytes is told by where and how much, not by all of it.
constexpr std::uint64_t kNoticeLimit = std::uint64_t{1} << 16;

// QChar and char16_t have the same size and layout, so the units are read in place and copied
// once, into the new string.
QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string ToU16(const QString& text) { return text.toStdU16String(); }

// The clipboard's copy of a part of the text: the buffer's pieces as they
// were when it was copied, written out as characters only when a paste or
// another program asks for them. A copy of a loaded text of hundreds of
// megabytes costs its pieces, and the made text's source stays alive with
// it.
class TextMime : public QMimeData {
public:
    // Holds its own TextBuffer rather than a reference, so edits made after the copy don't change
    // what a later paste gets. start and count are UTF-16 units.
    TextMime(const TextBuffer& buffer, std::uint64_t start, std::uint64_t count)
        : buffer_(buffer), start_(start), count_(count) {}

    [[nodiscard]] QStringList formats() const override {
        return {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")};
    }
    // Answers from formats(), so that what is offered and what retrieveData hands out can't drift
    // apart.
    [[nodiscard]] bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    [[nodiscard]] QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (!hasFormat(mimeType))
            return {};
        // A caller that asks for a QString gets the characters directly; any other type gets the
        // UTF-8 bytes below, whichever of the two formats it named.
        if (type.id() == QMetaType::QString)
            return Text();
        // UTF-8; the made text is ASCII and goes as it is.
        QByteArray bytes;
        // The count is in UTF-16 units, so this is exact for ASCII only: 1000 units of é take 2000
        // bytes, and the array grows as it is filled.
        bytes.reserve(static_cast<qsizetype>(count_));
        buffer_.Visit(
            start_, count_, [&](std::string_view part) { bytes.append(part.data(), static_cast<qsizetype>(part.size())); },
            [&](std::u16string_view part) { bytes.append(ToQString(part).toUtf8()); });
        return bytes;
    }

private:
    [[nodiscard]] QString Text() const {
        QString text;
        text.reserve(static_cast<qsizetype>(count_));
        // The buffer hands over its pieces in two kinds, 8-bit and UTF-16. Both callbacks append
        // to the same string, so the result depends on the pieces coming in text order.
        buffer_.Visit(
            start_, count_,
            [&](std::string_view part) { text.append(QLatin1StringView(part.data(), static_cast<qsizetype>(part.size()))); },
            [&](std::u16string_view part) { text.append(ToQString(part)); });
        return text;
    }

    TextBuffer buffer_;
    std::uint64_t start_;
    std::uint64_t count_;
};

// The area's keys, one row a key: a move, an edit or a command. Moves take
// Shift to extend the selection; edits that Qt's text edits take with
// Shift as without it take it so here too; the rest want their modifiers
// exactly.
enum class ShiftRule { Extends, Ignored, Exact };

// One key with the modifiers it wants. For Extends and Ignored rows, modifiers must not hold
// Shift, since TextKeyOf takes Shift out of the pressed modifiers before it compares them.
struct KeyRow {
    int key;
    Qt::KeyboardModifiers modifiers;
    ShiftRule shift;
    // The alternative held decides the path in keyPressEvent: a TextKey goes to the view's Key, a
    // Command to Do.
    std::variant<TextKey, textmenu::Command> what;
};

using textmenu::Command;
constexpr auto kNone = Qt::KeyboardModifiers{};
constexpr auto kCtrl = Qt::KeyboardModifiers{Qt::ControlModifier};
constexpr auto kShift = Qt::KeyboardModifiers{Qt::ShiftModifier};
constexpr auto kCtrlShift = Qt::KeyboardModifiers{Qt::ControlModifier | Qt::ShiftModifier};

// clang-format off
const KeyRow kKeys[] = {
    {Qt::Key_Left,      kNone, ShiftRule::Extends, TextKey::Left},
    {Qt::Key_Right,     kNone, ShiftRule::Extends, TextKey::Right},
    {Qt::Key_Left,      kCtrl, ShiftRule::Extends, TextKey::WordLeft},
    {Qt::Key_Right,     kCtrl, ShiftRule::Extends, TextKey::WordRight},
    {Qt::Key_Up,        kNone, ShiftRule::Extends, TextKey::Up},
    {Qt::Key_Down,      kNone, ShiftRule::Extends, TextKey::Down},
    {Qt::Key_Home,      kNone, ShiftRule::Extends, TextKey::Home},
    {Qt::Key_End,       kNone, ShiftRule::Extends, TextKey::End},
    {Qt::Key_PageUp,    kNone, ShiftRule::Extends, TextKey::PageUp},
    {Qt::Key_PageDown,  kNone, ShiftRule::Extends, TextKey::PageDown},
    {Qt::Key_Home,      kCtrl, ShiftRule::Extends, TextKey::TextStart},
    {Qt::Key_End,       kCtrl, ShiftRule::Extends, TextKey::TextEnd},
    {Qt::Key_Backspace, kNone, ShiftRule::Ignored, TextKey::Backspace},
    {Qt::Key_Delete,    kNone, ShiftRule::Exact,   TextKey::Delete},
    {Qt::Key_Backspace, kCtrl, ShiftRule::Exact,   TextKey::WordBackspace},
    {Qt::Key_Delete,    kCtrl, ShiftRule::Exact,   TextKey::WordDelete},
    {Qt::Key_Return,    kNone, ShiftRule::Ignored, TextKey::Enter},
    {Qt::Key_Enter,     kNone, ShiftRule::Ignored, TextKey::Enter},
    {Qt::Key_A,         kCtrl,      ShiftRule::Exact, Command::SelectAll},
    {Qt::Key_C,         kCtrl,      ShiftRule::Exact, Command::Copy},
    {Qt::Key_Insert,    kCtrl,      ShiftRule::Exact, Command::Copy},
    {Qt::Key_X,         kCtrl,      ShiftRule::Exact, Command::Cut},
    {Qt::Key_Delete,    kShift,     ShiftRule::Exact, Command::Cut},
    {Qt::Key_V,         kCtrl,      ShiftRule::Exact, Command::Paste},
    {Qt::Key_Insert,    kShift,     ShiftRule::Exact, Command::Paste},
    {Qt::Key_Z,         kCtrl,      ShiftRule::Exact, Command::Undo},
    {Qt::Key_Y,         kCtrl,      ShiftRule::Exact, Command::Redo},
    {Qt::Key_Z,         kCtrlShift, ShiftRule::Exact, Command::Redo},
};
// clang-format on

// Whether the key event types its text: printable characters, without
// Ctrl (Ctrl+Alt is AltGr on Windows) or Alt alone, which are the
// window's shortcuts and access keys.
bool Typable(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    // Shift and the keypad flag are left out, as they don't stop a key from typing. With Ctrl and
    // Alt both down, held equals none of the single flags tested next, so AltGr characters pass.
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::ControlModifier || held == Qt::AltModifier || held == Qt::MetaModifier)
        return false;
    // Tab, Enter, Esc, Backspace and Delete send control characters: they
    // leave the area, or are keys of the table.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

// Must be followed by the view's MeasureChanged once a view uses this measure, as changeEvent
// does; rows wrapped by the old widths would otherwise stay.
void QtTextMeasure::SetFont(const QFont& font) {
    font_ = font;
    // A character's width is kept without regard to its neighbours, and rows are the sum of such
    // widths. Kerning would make a pair narrower or wider than that sum.
    font_.setKerning(false);
    const QFontMetrics metrics(font_);
    // At least 1, because the wheel and the automatic scrolling divide by the line height.
    lineHeight_ = std::max(1, metrics.lineSpacing());
    ascent_ = metrics.ascent();
    // Eight average characters, as the area's tabs have always stopped.
    tabStop_ = std::max(1, 8 * metrics.averageCharWidth());
    // The widths of the lowest code points are measured once here, so that Advance answers for
    // them by an index alone. A negative advance is taken as 0, which keeps positions in a row
    // from running backwards.
    for (std::size_t c = 0; c < ascii_.size(); ++c)
        ascii_[c] = std::max(0, metrics.horizontalAdvance(QChar(static_cast<char16_t>(c))));
    // These widths belong to the font before; Advance fills the map again as characters are met.
    others_.clear();
}

// Takes a whole code point, not a UTF-16 unit: a caller has to join surrogate pairs first, as
// paintEvent does. Characters outside the table are measured on first use and remembered, so the
// const method still changes others_.
int QtTextMeasure::Advance(char32_t c) const {
    if (c < ascii_.size())
        return ascii_[c];
    if (const auto known = others_.find(c); known != others_.end())
        return known->second;
    const QFontMetrics metrics(font_);
    const int width = std::max(0, metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
    others_.emplace(c, width);
    return width;
}

// Finds the first row that fits the key and its modifiers. Ctrl+Shift+Left fits the Ctrl+Left row,
// which Extends, and gives WordLeft with shift set. Shift+Delete fails the plain Delete row, which
// is Exact, and goes on to the Cut row. An action left empty, holding std::monostate, means that
// the key is not the area's.
TextKeyAction TextKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // Keys of the numeric pad carry this flag besides their own modifiers; left in, it would keep
    // them from matching any row.
    modifiers &= ~Qt::KeypadModifier;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    for (const KeyRow& row : kKeys) {
        if (row.key != key)
            continue;
        const bool match = row.shift == ShiftRule::Exact ? modifiers == row.modifiers
                                                         : (modifiers & ~Qt::ShiftModifier) == row.modifiers;
        if (!match)
            continue;
        TextKeyAction action;
        // The visit moves the value from the row's variant of two alternatives to the action's,
        // which has an empty state as well.
        std::visit([&](auto what) { action.what = what; }, row.what);
        // Reported for moves only: Shift+Backspace matches its Ignored row but comes out as a
        // plain Backspace.
        action.shift = row.shift == ShiftRule::Extends && shift;
        return action;
    }
    return {};
}

TextAreaWidget::TextAreaWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallTextAreaAccessibility();
    // The measure comes before the view, which is built on it and on the buffer. Later font
    // changes alter this same object instead of making a new one, so the view's measure stays
    // valid.
    measure_ = std::make_unique<QtTextMeasure>(font());
    view_ = std::make_unique<TextView>(buffer_, *measure_);
    // The vertical bar is shown at all times, so its coming and going can't change the width that
    // rows wrap at. There is no horizontal one, as rows wrap.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Only flips the flag and repaints; RestartBlink and the focus handlers decide whether the
    // timer runs.
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        viewport()->update();
    });
    // While a drag holds the mouse above or below the text, the text
    // scrolls toward it, faster the farther it is.
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this, &TextAreaWidget::AutoScroll);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TextAreaWidget::OnScrollAction);
    // Gives the view its size before the first Changed, which reads the scroll bar's state from
    // it.
    view_->SetSize(textRect().width(), textRect().height());
    Changed();
}

TextAreaWidget::TextAreaWidget(const QString& text, QWidget* parent) : TextAreaWidget(parent) {
    if (!text.isEmpty())
        setPlainText(text);
}

TextAreaWidget::~TextAreaWidget() = default;

// The viewport less its margins, in viewport coordinates. Width and height are at least 1, so a
// viewport smaller than its margins still gives the view a size to wrap in, and the clamps to
// height - 1 keep a valid range.
QRect TextAreaWidget::textRect() const {
    return {kMargin, kMargin, std::max(1, viewport()->width() - 2 * kMargin),
            std::max(1, viewport()->height() - 2 * kMargin)};
}

// From viewport coordinates to the view's, whose origin is the text's top left corner. A point in
// the margin above or left of the text comes out negative.
QPoint TextAreaWidget::ToText(QPoint point) const { return point - textRect().topLeft(); }

// Replaces the whole text by the source's; Clear passes null for none.
void TextAreaWidget::Show(std::shared_ptr<const MadeText> source) {
    // Taken before the reset, after which the old text can't be read. A text beyond the limit is
    // left empty, and NoticeText sends nothing for an empty part.
    const std::u16string old = buffer_.Size() <= kNoticeLimit ? buffer_.Text() : std::u16string();
    buffer_.Reset(std::move(source));
    // The view's rows, caret and selection refer to the text that was there, so it is told before
    // anything asks it for them.
    view_->TextReplaced();
    NoticeText(0, old, buffer_.Size() <= kNoticeLimit ? buffer_.Text() : std::u16string());
    Changed();
}

void TextAreaWidget::Clear() { Show(nullptr); }

void TextAreaWidget::setPlainText(const QString& text) {
    const std::u16string old = buffer_.Size() <= kNoticeLimit ? buffer_.Text() : std::u16string();
    buffer_.SetText(ToU16(text));
    view_->TextReplaced();
    NoticeText(0, old, buffer_.Size() <= kNoticeLimit ? buffer_.Text() : std::u16string());
    Changed();
}

QString TextAreaWidget::toPlainText() const { return ToQString(buffer_.Text()); }

QString TextAreaWidget::selectedText() const { return ToQString(view_->SelectedText()); }

QString TextAreaWidget::lineText(std::uint64_t line) const { return ToQString(buffer_.LineText(line)); }

void TextAreaWidget::insertPlainText(const QString& text) { ReplaceSelection(ToU16(text), false); }

void TextAreaWidget::selectAll() { Do(textmenu::Command::SelectAll); }

void TextAreaWidget::setSelection(std::uint64_t anchor, std::uint64_t caret) {
    view_->Select(anchor, caret);
    view_->EnsureCaretVisible();
    Changed();
}

void TextAreaWidget::ensureCaretVisible() {
    view_->EnsureCaretVisible();
    Changed();
}

// Counts the rows a line takes among those now in view, not in the whole text: a line that wraps
// into five rows with two scrolled out gives 3, and one out of view gives 0.
int TextAreaWidget::shownRowsOf(std::uint64_t line) const {
    const std::vector<ShownRow> rows = view_->Rows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const ShownRow& row) { return row.line == line; }));
}

// In viewport coordinates; an empty rectangle for a position that is not shown. The width is at
// least 1, so a character without width still has a place.
QRect TextAreaWidget::characterRect(std::uint64_t position) const {
    const orvant::CaretBox box = view_->BoxAt(position);
    if (!box.shown)
        return {};
    const QRect area = textRect();
    return {area.left() + box.x, area.top() + box.y, std::max(1, box.width), box.height};
}

std::uint64_t TextAreaWidget::positionAt(QPoint point) const {
    const QPoint at = ToText(point);
    return view_->PositionAt(at.x(), at.y());
}

void TextAreaWidget::MoveKey(TextKey key, bool shift) {
    view_->Key(key, shift);
    Changed();
}

// Puts the part on the clipboard as a TextMime, which makes its characters only when asked. An
// empty part leaves the clipboard as it was, so Copy without a selection doesn't wipe it.
void TextAreaWidget::CopyRange(std::uint64_t start, std::uint64_t count, QClipboard::Mode mode) const {
    if (count == 0)
        return;
    try {
        // The clipboard takes ownership of the mime object, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(new TextMime(buffer_, start, count), mode);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
}

// Tells whether the command would have something to act on now; the context menu enables its rows
// by it. Paste looks at the clipboard, the others at the buffer or the selection.
bool TextAreaWidget::CanDo(textmenu::Command command) const {
    switch (command) {
        case Command::Undo:
            return buffer_.CanUndo();
        case Command::Redo:
            return buffer_.CanRedo();
        case Command::Cut:
        case Command::Copy:
        case Command::Delete:
            return view_->HasSelection();
        case Command::Paste: {
            const QMimeData* const mime = QGuiApplication::clipboard()->mimeData();
            return mime && mime->hasText();
        }
        case Command::SelectAll:
            return buffer_.Size() > 0;
        case Command::None:
            break;
    }
    return false;
}

// Runs a command from a key, the menu or selectAll. A command with nothing to act on changes
// nothing, and Changed at the end then finds no difference to signal.
void TextAreaWidget::Do(textmenu::Command command) {
    switch (command) {
        case Command::Undo:
        case Command::Redo: {
            const std::uint64_t size = buffer_.Size();
            if (command == Command::Undo ? view_->Undo() : view_->Redo()) {
                // What came back is selected; what went is told by its size.
                const std::uint64_t back = view_->SelectionEnd() - view_->SelectionStart();
                // The size after is the size before, less what went, plus what came back; this
                // solves it for what went. With 10 units before, 8 after and 3 of them back, 10 +
                // 3 - 8 = 5 went.
                const std::uint64_t gone = size + back - buffer_.Size();
                // The units that went can't be read any more, so blanks stand for them, no more
                // than the limit.
                NoticeText(view_->SelectionStart(), std::u16string(std::min(gone, kNoticeLimit), u' '),
                           back <= kNoticeLimit ? view_->SelectedText() : std::u16string());
            }
            break;
        }
        case Command::Cut:
            if (!view_->HasSelection())
                break;
            // Copied before it is removed: if the copy throws, the text is still there.
            CopyRange(view_->SelectionStart(), view_->SelectionEnd() - view_->SelectionStart());
            ReplaceSelection({}, false);
            break;
        case Command::Copy:
            CopyRange(view_->SelectionStart(), view_->SelectionEnd() - view_->SelectionStart());
            break;
        case Command::Paste:
            if (const QMimeData* const mime = QGuiApplication::clipboard()->mimeData(); mime && mime->hasText())
                ReplaceSelection(ToU16(mime->text()), false);
            break;
        case Command::Delete:
            if (view_->HasSelection())
                ReplaceSelection({}, false);
            break;
        case Command::SelectAll:
            view_->SelectAll();
            break;
        case Command::None:
            break;
    }
    Changed();
}

// Puts text in place of the selection, or at the caret if there is none, and reports it. Typed
// characters and input method commits go through the view's Type, pasted and inserted text through
// Insert, and empty text that was not typed removes the selection.
void TextAreaWidget::ReplaceSelection(const std::u16string& text, bool typing) {
    const std::uint64_t start = view_->SelectionStart();
    const std::uint64_t count = view_->SelectionEnd() - start;
    // Read before the edit, while the selection still holds it. Above the limit it stays empty and
    // no removal is reported.
    const std::u16string removed = count <= kNoticeLimit ? view_->SelectedText() : std::u16string();
    if (typing)
        view_->Type(text);
    else if (!text.empty())
        view_->Insert(text);
    else
        view_->RemoveSelection();
    NoticeText(start, removed, text.size() <= kNoticeLimit ? text : std::u16string());
    Changed();
}

// Reports a replacement as a removal and then an insertion at the same offset, the order in which
// a listener can follow it. An empty part sends no event, which is how callers leave out what is
// too long.
void TextAreaWidget::NoticeText(std::uint64_t position, const std::u16string& removed,
                                const std::u16string& inserted) {
    if (!QAccessible::isActive())
        return;
    // Qt's events count in int, so a position beyond that is reported as the largest int rather
    // than wrapping to a negative one.
    const int at = static_cast<int>(std::min<std::uint64_t>(position, std::numeric_limits<int>::max()));
    if (!removed.empty()) {
        QAccessibleTextRemoveEvent event(this, at, ToQString(removed));
        QAccessible::updateAccessibility(&event);
    }
    if (!inserted.empty()) {
        QAccessibleTextInsertEvent event(this, at, ToQString(inserted));
        QAccessible::updateAccessibility(&event);
    }
}

// Brings everything outside the view in line with it, and is called after each operation on the
// view. It compares the buffer's version, the caret and the anchor with those it last saw, so it
// can be called when nothing changed, and a mere scroll repaints without a signal.
void TextAreaWidget::Changed() {
    SyncScrollBar();
    const bool textMoved = buffer_.Version() != shownText_;
    const bool caretMoved = view_->CaretPosition() != shownCaret_;
    const bool anchorMoved = view_->Anchor() != shownAnchor_;
    // Stored before the signals go out: a slot that calls back into the area enters Changed again,
    // and would otherwise see the same change and signal it once more.
    shownText_ = buffer_.Version();
    shownCaret_ = view_->CaretPosition();
    shownAnchor_ = view_->Anchor();
    if (textMoved || caretMoved || anchorMoved)
        RestartBlink();
    // Not tied to the three flags, as scrolling, a new size or a new font changes the picture with
    // none of them set.
    viewport()->update();
    if (textMoved)
        emit textChanged();
    if (caretMoved || anchorMoved) {
        emit cursorPositionChanged();
        if (QAccessible::isActive()) {
            const auto clamp = [](std::uint64_t p) {
                return static_cast<int>(std::min<std::uint64_t>(p, std::numeric_limits<int>::max()));
            };
            QAccessibleTextCursorEvent moved(this, clamp(view_->CaretPosition()));
            QAccessible::updateAccessibility(&moved);
            QAccessibleTextSelectionEvent selected(this, clamp(view_->SelectionStart()), clamp(view_->SelectionEnd()));
            QAccessible::updateAccessibility(&selected);
        }
    }
}

// Copies the view's scroll state to the bar. Setting the range or the value makes Qt call
// scrollContentsBy, and syncing_ keeps that from sending the value back to the view as if the user
// had scrolled.
void TextAreaWidget::SyncScrollBar() {
    const ScrollBarState state = view_->ScrollBar();
    QScrollBar* const bar = verticalScrollBar();
    syncing_ = true;
    // The view counts as Win32 does; Qt's range ends a page before.
    bar->setRange(0, std::max(0, state.maximum - state.page + 1));
    bar->setPageStep(std::max(1, state.page));
    bar->setSingleStep(1);
    // While the user holds the thumb it stays under the mouse, even where the view settled on
    // another value.
    if (!bar->isSliderDown())
        bar->setValue(state.value);
    syncing_ = false;
}

void TextAreaWidget::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // The thumb dragged or put somewhere: the view follows its value.
    if (syncing_)
        return;
    view_->ScrollTo(verticalScrollBar()->value());
    Changed();
}

void TextAreaWidget::OnScrollAction(int action) {
    // The arrows and the trough step by rows and pages of the text itself,
    // however the bar is scaled; the thumb then shows where the view is.
    std::int64_t rows = 0, pages = 0;
    // Other actions, such as moving the thumb, leave by the default case and reach the view
    // through scrollContentsBy.
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            rows = 1;
            break;
        case QAbstractSlider::SliderSingleStepSub:
            rows = -1;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            pages = 1;
            break;
        case QAbstractSlider::SliderPageStepSub:
            pages = -1;
            break;
        default:
            return;
    }
    if (rows != 0)
        view_->ScrollRows(rows);
    else
        view_->ScrollPages(pages);
    // The slider takes the view's value as its own, so the step's own
    // value change that follows moves nothing.
    Changed();
    verticalScrollBar()->setSliderPosition(view_->ScrollBar().value);
}

// Shows the caret at once and starts its period anew, so that it doesn't vanish while it is being
// moved or typed at.
void TextAreaWidget::RestartBlink() {
    caretOn_ = true;
    // As Qt's text edits: on and off, each for half the system's flash
    // time; none, a steady caret.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // A flash time of 1000 ms flips the caret each 500. Below 2 the half would be 0, a timer that
    // fires without pause, so the timer stops and caretOn_ stays true.
    if (flash >= 2 && hasFocus())
        blink_.start(flash / 2);
    else
        blink_.stop();
}

// Paints the rows the view shows, then the caret or the input method's text above them. Rows
// outside the area to be repainted are skipped.
void TextAreaWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = textRect();
    const QPalette& colours = palette();
    const QFont& font = measure_->Font();
    painter.setFont(font);
    const QFontMetrics metrics(font, viewport());
    const int height = measure_->LineHeight();
    // A run as the view measured it: at once where the font paints it as
    // wide as the sum of its characters, else character by character.
    const auto drawRow = [&](const ShownRow& row, int baseline) {
        for (const ShownRun& run : row.runs) {
            const QString text = ToQString(run.text);
            int sum = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                char32_t c = text[i].unicode();
                // A surrogate pair is one character to the measure, so its two units are joined
                // and the second is stepped over. A lone surrogate is measured as it is.
                if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                    c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                    ++i;
                }
                sum += measure_->Advance(c);
            }
            const int x = area.left() + run.x;
            // Shaping, such as a ligature, can make the painted run differ from the sum even
            // without kerning. Drawn at once it would then drift from the caret and the selection,
            // which follow the measured widths.
            if (metrics.horizontalAdvance(text) == sum) {
                painter.drawText(QPoint(x, baseline), text);
                continue;
            }
            int at = x;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
                const QString one = text.mid(i, units);
                painter.drawText(QPoint(at, baseline), one);
                at += measure_->Advance(one.toUcs4().value(0));
                // Steps over the low half of a pair; the loop's own increment does the rest.
                i += units - 1;
            }
        }
    };
    for (const ShownRow& row : view_->Rows()) {
        const QRect line(0, area.top() + row.y, viewport()->width(), height);
        if (!event->rect().intersects(line))
            continue;
        const int baseline = line.top() + measure_->Ascent();
        QRect selected;
        if (row.selectLeft < row.selectRight) {
            selected = QRect(area.left() + row.selectLeft, line.top(), row.selectRight - row.selectLeft, height);
            painter.fillRect(selected, colours.brush(QPalette::Highlight));
        }
        painter.setPen(colours.color(QPalette::Text));
        drawRow(row, baseline);
        // The row is painted a second time in the highlight's text colour, clipped to the
        // selection. A run that is only partly selected thus changes colour at the exact edge
        // without being split, which could shift its characters.
        if (!selected.isEmpty()) {
            painter.save();
            painter.setClipRect(selected, Qt::IntersectClip);
            painter.setPen(colours.color(QPalette::HighlightedText));
            drawRow(row, baseline);
            painter.restore();
        }
    }
    const CaretBox caret = view_->Caret();
    if (!caret.shown || !hasFocus())
        return;
    const QPoint at(area.left() + caret.x, area.top() + caret.y);
    if (!preedit_.isEmpty()) {
        // What the input method composes, underlined at the caret.
        const QRect box(at, QSize(metrics.horizontalAdvance(preedit_), height));
        // Covers the text that follows the caret, as the composed text is not in the buffer and no
        // room is made for it in the row.
        painter.fillRect(box, colours.brush(QPalette::Base));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QPoint(at.x(), at.y() + measure_->Ascent()), preedit_);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        // The caret is not drawn while text is being composed.
        return;
    }
    if (caretOn_) {
        const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
        painter.fillRect(QRect(at, QSize(width, caret.height)), colours.brush(QPalette::Text));
    }
}

void TextAreaWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Rows wrap at the area's width.
    view_->SetSize(textRect().width(), textRect().height());
    Changed();
}

bool TextAreaWidget::event(QEvent* event) {
    // The area's own keys, and the characters it types, come to it even
    // where the window has a shortcut of the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* const key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key as an ordinary press instead of firing
        // the window's shortcut. The same two tests decide in keyPressEvent, so a key claimed here
        // is also handled there.
        if (!std::holds_alternative<std::monostate>(TextKeyOf(key->key(), key->modifiers()).what) || Typable(*key)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Tries the key table first, then typing, and leaves the rest to the parent. Exceptions end here
// with a message, as they must not pass through Qt's event loop.
void TextAreaWidget::keyPressEvent(QKeyEvent* event) {
    const TextKeyAction action = TextKeyOf(event->key(), event->modifiers());
    try {
        if (const auto* const key = std::get_if<TextKey>(&action.what)) {
            const std::uint64_t size = buffer_.Size();
            const bool edits = *key == TextKey::Backspace || *key == TextKey::Delete || *key == TextKey::WordBackspace ||
                               *key == TextKey::WordDelete || *key == TextKey::Enter;
            // The start and the selected text are taken before the key acts, for the notice that
            // Enter sends afterwards.
            const std::uint64_t start = view_->SelectionStart();
            const std::u16string removed =
                view_->SelectionEnd() - start <= kNoticeLimit ? view_->SelectedText() : std::u16string();
            view_->Key(*key, action.shift);
            if (*key == TextKey::Enter) {
                NoticeText(start, removed, std::u16string(buffer_.LineEndText()));
            } else if (edits && size > buffer_.Size()) {
                // What an erasing key took is told by where and how much.
                NoticeText(view_->CaretPosition(),
                           std::u16string(std::min(size - buffer_.Size(), kNoticeLimit), u' '), {});
            }
            Changed();
            event->accept();
            return;
        }
        if (const auto* const command = std::get_if<textmenu::Command>(&action.what)) {
            Do(*command);
            event->accept();
            return;
        }
        if (Typable(*event)) {
            ReplaceSelection(ToU16(event->text()), true);
            event->accept();
            return;
        }
    } catch (...) {
        ShowCurrentException();
        event->accept();
        return;
    }
    // Esc and the rest are the window's.
    event->ignore();
}

// Commits text from an input method and keeps what is still being composed apart in preedit_,
// which paintEvent draws but the buffer never holds.
void TextAreaWidget::inputMethodEvent(QInputMethodEvent* event) {
    try {
        if (event->replacementLength() > 0) {
            // The input method replaces text around the caret.
            const std::int64_t from = static_cast<std::int64_t>(view_->CaretPosition()) + event->replacementStart();
            const auto start = static_cast<std::uint64_t>(std::max<std::int64_t>(0, from));
            view_->Select(start, start + static_cast<std::uint64_t>(event->replacementLength()));
        }
        // A replacement without a commit string still has to go through, as it asks for text to be
        // taken away.
        if (!event->commitString().isEmpty() || event->replacementLength() > 0)
            ReplaceSelection(ToU16(event->commitString()), true);
    } catch (...) {
        ShowCurrentException();
    }
    // Set even when the string is empty, which is how a composition ends and the caret returns.
    preedit_ = event->preeditString();
    viewport()->update();
    event->accept();
}

// The surrounding text is the caret's line alone, never the whole text, so the cursor and anchor
// positions are offsets in that line; only the absolute position counts from the start of the
// text.
QVariant TextAreaWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    const std::uint64_t caret = view_->CaretPosition();
    const std::uint64_t line = buffer_.LineOf(caret);
    const std::uint64_t lineStart = buffer_.LineStart(line);
    const auto inLine = [&](std::uint64_t position) {
        // An anchor in another line is moved to the nearer end of this one: for a line from 100 to
        // 120, an anchor at 50 gives 0 and one at 130 gives 20.
        return static_cast<int>(std::clamp<std::uint64_t>(position, lineStart, buffer_.LineEnd(line)) - lineStart);
    };
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        case Qt::ImFont:
            return measure_->Font();
        case Qt::ImCursorRectangle: {
            const CaretBox box = view_->Caret();
            const QRect area = textRect();
            // The caret's box is in viewport coordinates, while the input method expects the
            // widget's, hence the shift by the viewport's position.
            return QRect(area.left() + box.x, area.top() + box.y, 1, box.height).translated(viewport()->pos());
        }
        case Qt::ImCursorPosition:
            return inLine(caret);
        case Qt::ImAnchorPosition:
            return inLine(view_->Anchor());
        case Qt::ImSurroundingText:
            return ToQString(buffer_.LineText(line));
        case Qt::ImCurrentSelection:
            return view_->SelectionEnd() - view_->SelectionStart() <= kNoticeLimit ? selectedText() : QString();
        case Qt::ImAbsolutePosition:
            return static_cast<qlonglong>(caret);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void TextAreaWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = ToText(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        view_->Press(at.x(), at.y(), event->modifiers().testFlag(Qt::ShiftModifier));
        dragging_ = true;
        // Kept in viewport coordinates, as AutoScroll needs it again while the mouse rests and
        // sends no events.
        dragPoint_ = event->position().toPoint();
        Changed();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // X11's middle click pastes the primary selection where it is.
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!text.isEmpty()) {
            // The caret goes to the clicked point first, so the text is pasted there and not where
            // the caret was.
            view_->Press(at.x(), at.y(), false);
            try {
                ReplaceSelection(ToU16(text), false);
            } catch (...) {
                ShowCurrentException();
            }
        }
    }
    event->accept();
}

void TextAreaWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    dragPoint_ = event->position().toPoint();
    const QRect area = textRect();
    // Above or below the text, the selection goes to the row at that edge
    // and the text scrolls toward the mouse.
    QPoint at = ToText(dragPoint_);
    // Qt keeps sending moves with points outside the viewport while the button is held; clamping
    // picks the first or last visible row for them.
    at.setY(std::clamp(at.y(), 0, area.height() - 1));
    view_->Drag(at.x(), at.y());
    if (dragPoint_.y() < area.top() || dragPoint_.y() > area.bottom()) {
        if (!autoScroll_.isActive())
            autoScroll_.start();
    } else {
        autoScroll_.stop();
    }
    Changed();
}

// Runs every 50 ms while a drag is held outside the text. With rows 20 pixels high, a mouse 45
// pixels below the bottom scrolls 1 + 45 / 20 = 3 rows a tick. It stops itself when the drag is
// over or the mouse is back inside.
void TextAreaWidget::AutoScroll() {
    const QRect area = textRect();
    const int height = measure_->LineHeight();
    std::int64_t rows = 0;
    if (dragPoint_.y() < area.top())
        rows = -(1 + (area.top() - dragPoint_.y()) / height);
    else if (dragPoint_.y() > area.bottom())
        rows = 1 + (dragPoint_.y() - area.bottom()) / height;
    if (!dragging_ || rows == 0) {
        autoScroll_.stop();
        return;
    }
    view_->ScrollRows(rows);
    QPoint at = ToText(dragPoint_);
    at.setY(std::clamp(at.y(), 0, area.height() - 1));
    // Repeated after the scroll, since other text now lies under the resting mouse and the
    // selection has to reach it.
    view_->Drag(at.x(), at.y());
    Changed();
}

void TextAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    autoScroll_.stop();
    // X11's primary selection is what the mouse selected.
    if (view_->HasSelection() && QGuiApplication::clipboard()->supportsSelection()) {
        try {
            CopyRange(view_->SelectionStart(), view_->SelectionEnd() - view_->SelectionStart(), QClipboard::Selection);
        } catch (...) {
            ShowCurrentException();
        }
    }
}

void TextAreaWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = ToText(event->position().toPoint());
    view_->DoubleClick(at.x(), at.y());
    // The second press comes as this event instead of mousePressEvent, so the drag has to be
    // started here for the selection to be extended while the button stays down.
    dragging_ = true;
    dragPoint_ = event->position().toPoint();
    Changed();
}

// Gathers movement in wheelRest_ in 120ths of a row and scrolls by whole rows, keeping the rest. A
// notch of 120 at 3 lines adds 360, which is 3 rows. Touchpad moves of 10 pixels with rows 20 high
// add 60 each, so every second one scrolls a row.
void TextAreaWidget::wheelEvent(QWheelEvent* event) {
    // A wheel's notch scrolls the system's lines; a touchpad's pixels
    // scroll as far.
    std::int64_t rows = 0;
    if (!event->pixelDelta().isNull()) {
        wheelRest_ += event->pixelDelta().y() * 120 / measure_->LineHeight();
    } else {
        wheelRest_ += event->angleDelta().y() * QApplication::wheelScrollLines();
    }
    rows = wheelRest_ / 120;
    // Division rounds toward zero, so the rest keeps its sign and slow scrolling works the same
    // both ways.
    wheelRest_ -= static_cast<int>(rows) * 120;
    if (rows != 0) {
        // A positive delta means scrolling up, toward the start, which is a negative number of
        // rows to the view.
        view_->ScrollRows(-rows);
        Changed();
    }
    event->accept();
}

void TextAreaWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The rows of the menu, each enabled as its command can be done now.
    auto* const menu = new QMenu(this);
    // The menu outlives this call, as popup returns at once; it deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const textmenu::Row& row : textmenu::kRows) {
        if (row.command == Command::None) {
            menu->addSeparator();
            continue;
        }
        QString caption = QString::fromUtf8(row.caption);
        // The text after the tab appears in the menu's shortcut column. It is a label only: the
        // keys themselves are handled through kKeys, so no second shortcut is registered.
        if (row.shortcut)
            caption += u'\t' + QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText)
                                   .toString(QKeySequence::NativeText);
        QAction* const action = menu->addAction(caption);
        action->setEnabled(CanDo(row.command));
        // A copy for the lambda, which runs after the loop has ended.
        const textmenu::Command command = row.command;
        connect(action, &QAction::triggered, this, Guarded([this, command] { Do(command); }));
    }
    menu->popup(event->globalPos());
    event->accept();
}

void TextAreaWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

void TextAreaWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // paintEvent draws no caret without the focus, so the timer would only cause needless
    // repaints.
    blink_.stop();
    viewport()->update();
}

void TextAreaWidget::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The measure takes the new font first, because MeasureChanged has the view lay out its
        // rows by it.
        measure_->SetFont(font());
        view_->MeasureChanged();
        Changed();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ActivationChange) {
        viewport()->update();
    }
}

}  // namespace orvant
