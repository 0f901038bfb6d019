#include "ui/QtControls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvant {

std::u16string QtEditField::Text() const { return edit_->text().toStdU16String(); }

void QtEditField::SetText(const std::u16string& text) { edit_->setText(QString::fromStdU16String(text)); }

void QtEditField::SetSelStart(int start) { edit_->setCursorPosition(start); }

void QtEditField::SetSelLength(int length) {
    const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    edit_->setSelection(start, length);
}

void QtTextArea::Clear() { memo_->clear(); }

void QtTextArea::SetLines(std::string text) {
    // The text is ASCII; the lines go in with one call, which is many times
    // faster than adding them one by one.
    QString lines = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    text = {};
    memo_->setPlainText(lines);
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

void QtChoiceList::SetItems(const std::vector<std::string>& items) {
    list_->clear();
    for (const std::string& item : items)
        list_->addItem(QString::fromStdString(item));
    list_->setCurrentIndex(items.empty() ? -1 : 0);
}

int QtChoiceList::Selected() const { return list_->currentIndex(); }


}  // namespace orvant
