// The form logic's controls over Qt's widgets.
#pragma once

#include <QComboBox>

#include "form/Controls.h"

class QLineEdit;
class QPlainTextEdit;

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

class QtTextArea : public TextArea {
public:
    explicit QtTextArea(QPlainTextEdit* memo) : memo_(memo) {}

    void Clear() override;
    // Pieces of about 256 KiB: a tenth of a second or less each, and in
    // all faster and leaner than one whole text (measured with Qt 6.4).
    [[nodiscard]] std::size_t PieceSize() const override { return std::size_t{256} << 10; }
    void AppendLines(std::string_view piece) override;
    void EndLines() override;
    [[nodiscard]] std::string_view LineEnd() const override { return "\n"; }
    [[nodiscard]] std::u16string Text() const override;
    void CopyAll() override;
    void SelectAll() override;

private:
    QPlainTextEdit* memo_;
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
