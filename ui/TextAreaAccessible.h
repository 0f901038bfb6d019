// What assistive technology reads of Memo1: its text, the caret and the
// selection, any part and any line of a text of any size, and the edits
// it may make, through Qt's accessibility interfaces.
#pragma once

#include <QAccessibleWidget>

namespace orvant {

class TextAreaWidget;

class TextAreaAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TextAreaAccessible(TextAreaWidget* area);

    [[nodiscard]] QAccessible::State state() const override;
    // The value is the whole text, while it is short enough to hand over
    // at once; the text interface reads any part of a longer one.
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Offsets are UTF-16 units, as QString counts them; a text beyond
    // what an int counts is read up to there.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    // These look at the line that holds the offset, never at the whole
    // text: a line is a paragraph, its words and sentences are found in it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    // In screen coordinates; empty for a character that is not shown.
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] TextAreaWidget* Area() const;
};

// Lets Qt's accessibility make a TextAreaAccessible for every
// TextAreaWidget; once a process, however often it is called.
void InstallTextAreaAccessibility();

}  // namespace orvant
