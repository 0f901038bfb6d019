#include "ui/QtControls.h"

#include <QComboBox>
#include <QStylePainter>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/TextAreaWidget.h"

namespace orvant {

std::u16string QtEditField::Text() const { return edit_->text().toStdU16String(); }

void QtEditField::SetText(const std::u16string& text) { edit_->setText(QString::fromStdU16String(text)); }

void QtEditField::SetSelStart(int start) { edit_->setCursorPosition(start); }

void QtEditField::SetSelLength(int length) {
    const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    edit_->setSelection(start, length);
}

void QtTextArea::Clear() { memo_->Clear(); }

void QtTextArea::Show(std::shared_ptr<const MadeText> text) { memo_->Show(std::move(text)); }

const TextBuffer& QtTextArea::Buffer() const { return memo_->Buffer(); }

void QtTextArea::CopyAll() {
    // As a copy of the whole selection would, line ends as "\n"; the
    // clipboard holds the text's pieces, not its characters.
    memo_->CopyRange(0, memo_->Buffer().Size());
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
