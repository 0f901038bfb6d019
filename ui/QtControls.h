// The form logic's controls over Qt's widgets.
#pragma once

#include <QComboBox>

#include "form/Controls.h"

class QLineEdit;

namespace orvant {

class QtEditField : public EditField {
public:
    explicit QtEditField(QLineEdit* edit) : edit_(edit) {}

    [[nodiscard]] std::u16string Text() const override;
    void SetText(const std::u16string& text) override;
    void SetSelStart(int start) override;
    void SetSelLength(int length) override;

private:
    QLineEdit* edit_;
};

class TextAreaWidget;

class QtTextArea : public TextArea {
public:
    explicit QtTextArea(TextAreaWidget* memo) : memo_(memo) {}

    void Clear() override;
    void Show(std::shared_ptr<const MadeText> text) override;
    [[nodiscard]] std::string_view LineEnd() const override { return "\n"; }
    [[nodiscard]] const TextBuffer& Buffer() const override;
    void CopyAll() override;
    void SelectAll() override;

private:
    TextAreaWidget* memo_;
};

// A drop-down list whose closed field shows an item's short text, kept in
// the item's data under kShortTextRole, where it has one.
class ShortTextComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kShortTextRole = Qt::UserRole + 1;

    using QComboBox::QComboBox;

    // What the closed field shows for the chosen item.
    [[nodiscard]] QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class QtChoiceList : public ChoiceList {
public:
    explicit QtChoiceList(QComboBox* list) : list_(list) {}

    void SetItems(const std::vector<ListItem>& items) override;
    [[nodiscard]] int Selected() const override;
    void Select(int index) override;

private:
    QComboBox* list_;
};

}  // namespace orvant
