#include "ui/FrmRange.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <type_traits>

#include "sys/Exception.h"
#include "ui/Application.h"

namespace layout = orvant::layout;

TFormRange::TFormRange(QWidget* owner) : QDialog(owner) {
    setFont(owner->font());

    setFixedSize(layout::kRangeWidth, layout::kRangeHeight);
    for (std::size_t i = 0; i < layout::kRangeControls.size(); ++i) {
        const layout::ControlRow& row = layout::kRangeControls[i];
        const QString caption = QString::fromUtf8(row.caption.hu);
        QWidget* widget = nullptr;
        switch (row.kind) {
            case layout::Kind::Label:
                widget = new QLabel(caption, this);
                break;
            case layout::Kind::Button:
                widget = new QPushButton(caption, this);
                break;
            case layout::Kind::Field:
                widget = new QLineEdit(caption, this);
                break;
            case layout::Kind::TextArea:
            case layout::Kind::ChoiceList:
                break;  // none in this dialog
        }
        widget->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
        components_[i] = widget;
    }
    // Each named member holds its row's widget, as its component's type.
    const auto assign = [](auto*& member, QWidget* widget) {
        member = qobject_cast<std::remove_reference_t<decltype(*member)>*>(widget);
    };
#define ORVANT_BIND(name) assign(name, Component(layout::Control::name));
    ORVANT_RANGE_CONTROLS(ORVANT_BIND)
#undef ORVANT_BIND
    for (const layout::ControlRow& row : layout::kRangeControls)
        if (row.buddy)
            qobject_cast<QLabel*>(Component(row.id))->setBuddy(Component(*row.buddy));
    QWidget* previous = nullptr;
    for (const layout::Control control : layout::kRangeTabOrder) {
        if (previous)
            setTabOrder(previous, Component(control));
        previous = Component(control);
    }
    // Enter is OK's, Esc is Cancel's (the dialog's own reject).
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, orvant::Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    ShowLanguage(orvant::Language::Hungarian);
}

void TFormRange::ShowLanguage(orvant::Language language) {
    setWindowTitle(QString::fromUtf8(layout::kRangeCaption.In(language)));
    for (const layout::ControlRow& row : layout::kRangeControls) {
        QWidget* const widget = Component(row.id);
        const QString caption = QString::fromUtf8(row.caption.In(language));
        if (auto* const label = qobject_cast<QLabel*>(widget))
            label->setText(caption);
        else if (auto* const button = qobject_cast<QPushButton*>(widget))
            button->setText(caption);
        if (!row.hint.None())
            qobject_cast<QLineEdit*>(widget)->setPlaceholderText(QString::fromUtf8(row.hint.In(language)));
    }
}

QWidget* TFormRange::Component(layout::Control control) const {
    for (std::size_t i = 0; i < layout::kRangeControls.size(); ++i)
        if (layout::kRangeControls[i].id == control)
            return components_[i];
    return nullptr;
}

orvant::RangeTexts TFormRange::Texts() const {
    orvant::RangeTexts texts;
    for (const auto& [control, text] : layout::kRangeFields)
        texts.*text = qobject_cast<QLineEdit*>(Component(control))->text().toStdU16String();
    return texts;
}

// Throwing skips accept(), so after the error box the user is back in the dialog with the entries
// intact. Without a check, the texts are accepted as they are.
void TFormRange::Button2Click() {
    if (check_)
        if (const std::string reason = (*check_)(Texts()); !reason.empty())
            throw orvant::Exception(reason);
    accept();
}

bool TFormRange::Execute(orvant::RangeTexts& texts, const Check& check) {
    for (const auto& [control, text] : layout::kRangeFields)
        qobject_cast<QLineEdit*>(Component(control))->setText(QString::fromStdU16String(texts.*text));
    Edit2->setFocus();
    Edit2->selectAll();
    check_ = &check;
    const bool taken = exec() == QDialog::Accepted;
    check_ = nullptr;
    if (taken)
        texts = Texts();
    return taken;
}
