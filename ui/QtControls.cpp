#include "ui/QtControls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QStylePainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace orvant {

std::u16string QtEditField::Text() const { return edit_->text().toStdU16String(); }

void QtEditField::SetText(const std::u16string& text) { edit_->setText(QString::fromStdU16String(text)); }

void QtEditField::SetSelStart(int start) { edit_->setCursorPosition(start); }

void QtEditField::SetSelLength(int length) {
    const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    edit_->setSelection(start, length);
}

void QtTextArea::Clear() {
    memo_->clear();
    memo_->document()->setUndoRedoEnabled(true);
}

void QtTextArea::AppendLines(std::string_view piece) {
    // Not undoable, as a loaded text is not: the undo stack would hold a
    // second copy of it.
    memo_->document()->setUndoRedoEnabled(false);
    // A cursor of its own at the end, so that the area's caret, and the
    // view, stay at the start. Many lines to a call: adding them one by one
    // is many times slower.
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromLatin1(piece.data(), static_cast<qsizetype>(piece.size())));
}

void QtTextArea::EndLines() {
    memo_->document()->setUndoRedoEnabled(true);
    memo_->moveCursor(QTextCursor::Start);
}

std::u16string QtTextArea::Text() const { return memo_->toPlainText().toStdU16String(); }

void QtTextArea::CopyAll() {
    // The text as a copy of the whole selection gives it: line ends as "\n".
    if (const QString text = memo_->toPlainText(); !text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void QtTextArea::SelectAll() {
    memo_->selectAll();
    memo_->setFocus();
}

void QtChoiceList::SetItems(const std::vector<ListItem>& items) {
    list_->clear();
    for (const ListItem& item : items) {
        list_->addItem(QString::fromStdString(item.text));
        if (!item.shortText.empty())
            list_->setItemData(list_->count() - 1, QString::fromStdString(item.shortText),
                               ShortTextComboBox::kShortTextRole);
    }
    list_->setCurrentIndex(items.empty() ? -1 : 0);
}

QString ShortTextComboBox::ShownText() const {
    const QVariant shortText = currentData(kShortTextRole);
    return shortText.isValid() ? shortText.toString() : currentText();
}

void ShortTextComboBox::paintEvent(QPaintEvent* /*event*/) {
    // As the toolkit paints a list, with the short text in the field.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = ShownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

int QtChoiceList::Selected() const { return list_->currentIndex(); }

void QtChoiceList::Select(int index) {
    const QSignalBlocker quiet(list_);
    list_->setCurrentIndex(index);
}


}  // namespace orvant
