// Memo1 on Qt: a scroll area that shows a TextBuffer through a TextView,
// laying out and painting only the rows on screen, so that a text of any
// size costs what its source keeps. The widget measures its font, maps the
// keyboard, the mouse, the wheel and the input method to the view, paints
// the rows, the selection and the caret, keeps its vertical scroll bar
// from the view's, offers the editing commands in a context menu, talks
// to the clipboard, and speaks to assistive technology.
#pragma once

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>

#include "form/TextBuffer.h"
#include "form/TextMenu.h"
#include "form/TextView.h"

class QMimeData;

namespace orvant {

// A font's measures as the view needs them: whole pixels, kerning off, so
// that a row painted at once is as wide as the sum of its characters.
class QtTextMeasure : public TextMeasure {
public:
    explicit QtTextMeasure(const QFont& font) { SetFont(font); }

    // Measures `font` from now on.
    void SetFont(const QFont& font);

    // The font the rows are painted in, kerning off.
    [[nodiscard]] const QFont& Font() const noexcept { return font_; }
    [[nodiscard]] int Ascent() const noexcept { return ascent_; }

    [[nodiscard]] int LineHeight() const override { return lineHeight_; }
    [[nodiscard]] int Advance(char32_t c) const override;
    [[nodiscard]] int TabStop() const override { return tabStop_; }

private:
    QFont font_;
    int lineHeight_ = 1;
    int ascent_ = 0;
    int tabStop_ = 1;
    std::array<int, 128> ascii_{};
    mutable std::unordered_map<char32_t, int> others_;
};

// What a key does in the area: a move or an edit of the view, or one of
// the editing commands; Shift with a move extends the selection.
struct TextKeyAction {
    std::variant<std::monostate, TextKey, textmenu::Command> what;
    bool shift = false;
};

// The action of `key` with `modifiers` (the keypad's left aside), from the
// one table of the area's keys; none for keys that are typed, that leave
// the area (Tab) or that belong to the window.
[[nodiscard]] TextKeyAction TextKeyOf(int key, Qt::KeyboardModifiers modifiers);

class TextAreaWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The space between the frame and the text, on every side.
    static constexpr int kMargin = 4;

    explicit TextAreaWidget(QWidget* parent = nullptr);
    explicit TextAreaWidget(const QString& text, QWidget* parent = nullptr);
    ~TextAreaWidget() override;

    // The text and its view. Show replaces the whole text with `source`'s,
    // Clear empties it; both leave the caret at the start, in view, and
    // nothing to undo.
    [[nodiscard]] const TextBuffer& Buffer() const noexcept { return buffer_; }
    [[nodiscard]] const TextView& View() const noexcept { return *view_; }
    [[nodiscard]] const QtTextMeasure& Measure() const noexcept { return *measure_; }
    void Show(std::shared_ptr<const MadeText> source);
    void Clear();

    // Puts [start, start + count) of the text on the clipboard (`mode`)
    // as it is now, without writing it out: the clipboard keeps a copy of
    // the text's pieces, which writes the characters only when another
    // program, or a paste, asks for them. Throws Exception("Out of memory")
    // when even that cannot be had.
    void CopyRange(std::uint64_t start, std::uint64_t count, QClipboard::Mode mode = QClipboard::Clipboard) const;

    // The commands of the context menu and of the keys; each is as the
    // menu's row of the same command does, whether or not it is enabled.
    void Do(textmenu::Command command);
    // Whether the context menu offers `command` now.
    [[nodiscard]] bool CanDo(textmenu::Command command) const;

    // What the window and its tests use, in the words of Qt's own text
    // edits.
    [[nodiscard]] QString toPlainText() const;
    void setPlainText(const QString& text);
    // Inserts `text` at the caret, in place of the selection, as a paste.
    void insertPlainText(const QString& text);
    void selectAll();
    void copy() { Do(textmenu::Command::Copy); }
    void cut() { Do(textmenu::Command::Cut); }
    void paste() { Do(textmenu::Command::Paste); }
    void undo() { Do(textmenu::Command::Undo); }
    void redo() { Do(textmenu::Command::Redo); }
    [[nodiscard]] bool isUndoAvailable() const noexcept { return buffer_.CanUndo(); }
    [[nodiscard]] bool isRedoAvailable() const noexcept { return buffer_.CanRedo(); }
    // The caret and the selection's other end, in UTF-16 units.
    [[nodiscard]] std::uint64_t position() const noexcept { return view_->CaretPosition(); }
    [[nodiscard]] std::uint64_t anchor() const noexcept { return view_->Anchor(); }
    [[nodiscard]] bool hasSelectedText() const noexcept { return view_->HasSelection(); }
    [[nodiscard]] QString selectedText() const;
    void setSelection(std::uint64_t anchor, std::uint64_t caret);
    void moveToStart() { MoveKey(TextKey::TextStart); }
    void moveToEnd() { MoveKey(TextKey::TextEnd); }
    // The lines: one more than the line ends.
    [[nodiscard]] std::uint64_t lineCount() const noexcept { return buffer_.LineCount(); }
    [[nodiscard]] QString lineText(std::uint64_t line) const;
    // The rows of line `line` that are on screen now.
    [[nodiscard]] int shownRowsOf(std::uint64_t line) const;
    // Where the text's rectangle lies in the viewport.
    [[nodiscard]] QRect textRect() const;
    // The box of the character at `position` in viewport coordinates, and
    // the position nearest a viewport point: empty and none while the
    // position is not shown.
    [[nodiscard]] QRect characterRect(std::uint64_t position) const;
    [[nodiscard]] std::uint64_t positionAt(QPoint point) const;
    // Scrolls so that the caret is in view.
    void ensureCaretVisible();
    // The caret as painted now: true while the blink shows it (always
    // when the system asks for no blink).
    [[nodiscard]] bool caretShown() const noexcept { return caretOn_; }

signals:
    // The text changed (an edit, Show, Clear).
    void textChanged();
    // The caret or the selection moved.
    void cursorPositionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The view's point of a viewport point.
    [[nodiscard]] QPoint ToText(QPoint point) const;
    void MoveKey(TextKey key, bool shift = false);
    // After anything the view did: the scroll bar, the caret's blink, the
    // paint, and the signals and notices of what changed.
    void Changed();
    void SyncScrollBar();
    void RestartBlink();
    void OnScrollAction(int action);
    void AutoScroll();
    // Tells assistive technology of the text's change, or of the caret's.
    void NoticeText(std::uint64_t position, const std::u16string& removed, const std::u16string& inserted);
    // Replaces the selection with `text` through the view, with the notice.
    void ReplaceSelection(const std::u16string& text, bool typing);

    TextBuffer buffer_{u"\n"};
    std::unique_ptr<QtTextMeasure> measure_;
    std::unique_ptr<TextView> view_;
    QTimer blink_;
    bool caretOn_ = true;
    QTimer autoScroll_;
    bool dragging_ = false;
    QPoint dragPoint_;  // the last mouse point of a drag, in the viewport
    bool syncing_ = false;  // the scroll bar is being set from the view
    int wheelRest_ = 0;     // a wheel's turn not yet a whole row, in 120ths of a row
    QString preedit_;       // what the input method composes, not yet typed
    // What Changed compares with, to tell what moved.
    std::uint64_t shownText_ = 0;
    std::uint64_t shownCaret_ = 0;
    std::uint64_t shownAnchor_ = 0;
};

}  // namespace orvant
