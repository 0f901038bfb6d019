// The range dialog on Qt: the label, start and length of the next Load,
// and the section and alignment of its data.
#pragma once

#include <QDialog>

#include <array>

#include "form/Controls.h"
#include "form/Layout.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Named as the main window's components are: the form class and its
// components by kind and number.
class TFormRange : public QDialog, public orvant::RangeDialog {
    Q_OBJECT

public:
    // Built from the layout, hidden, over `owner`, in its font.
    explicit TFormRange(QWidget* owner);

    bool Execute(orvant::RangeTexts& texts, const Check& check) override;

    // Shows its title, captions and hints in `language`.
    void ShowLanguage(orvant::Language language);

    QLabel* Label6 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* Button2 = nullptr;  // OK
    QPushButton* Button3 = nullptr;  // Mégse (Cancel)

    // The component that a row of the layout describes.
    [[nodiscard]] QWidget* Component(orvant::layout::Control control) const;

private:
    [[nodiscard]] orvant::RangeTexts Texts() const;
    void Button2Click();

    std::array<QWidget*, orvant::layout::kRangeControls.size()> components_{};
    const Check* check_ = nullptr;
};
