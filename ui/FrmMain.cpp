#include "ui/FrmMain.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <limits>

#include "ui/Application.h"
#include "form/Layout.h"
#include "ui/OpenDialog.h"

TFormMain* FormMain = nullptr;

namespace {

// What the text widget holds for each character of its text, in bytes, as
// measured with Qt 6.4: about 10.3, rounded up for headroom. While the text
// is built, its bytes and their UTF-16 copy are held together.
constexpr orvant::TextMemoryCost kTextCost{.whileBuilding = 3, .held = 2 + 12};

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QWidget(parent) {
    namespace layout = orvant::layout;
    const QString fontName = QString::fromUtf8(layout::kFontName);

    // The layout is measured in its font. Where that is missing, prefer
    // fonts of about its width, so that the labels still fit beside their
    // fields.
    QFont::insertSubstitutions(fontName,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    setFont(QFont(fontName, layout::kFontPoints));
    setWindowTitle(QString::fromUtf8(layout::kCaption));
    resize(layout::kClientWidth, layout::kClientHeight);

    // Created in the layout's order, each in its place.
    for (const layout::ControlRow& row : layout::kControls) {
        const QString caption = QString::fromUtf8(row.caption);
        QWidget* widget = nullptr;
        switch (row.kind) {
            case layout::Kind::Label:
                widget = new QLabel(caption, this);
                break;
            case layout::Kind::Button:
                widget = new QPushButton(caption, this);
                break;
            case layout::Kind::TextArea:
                widget = new QPlainTextEdit(caption, this);
                break;
            case layout::Kind::Field:
                widget = new QLineEdit(caption, this);
                break;
            case layout::Kind::ChoiceList:
                widget = new QComboBox(this);
                break;
        }
        widget->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
        // Labels grow to their text, so a wider substitute font is not clipped.
        if (row.kind == layout::Kind::Label)
            widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
        Bind(row.id, widget);
    }
    OpenDialog1 = new orvant::TOpenDialog(this);

    // Wrapped at the area's width, with a vertical scroll bar only; Tab
    // moves the focus, and tab characters in the text are shown.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    QWidget* previous = nullptr;
    for (const layout::Control control : layout::kTabOrder) {
        if (previous)
            setTabOrder(previous, Component(control));
        previous = Component(control);
    }

    edit1Field_ = std::make_unique<orvant::QtEditField>(Edit1);
    memo1Area_ = std::make_unique<orvant::QtTextArea>(Memo1);
    comboBox1List_ = std::make_unique<orvant::QtChoiceList>(ComboBox1);
    logic_ = std::make_unique<orvant::FormMainLogic>(*edit1Field_, *memo1Area_, *OpenDialog1, *comboBox1List_,
                                                     kTextCost, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    // The list opens wide enough for each syntax's assemblers.
    ComboBox1->view()->setMinimumWidth(ComboBox1->view()->sizeHintForColumn(0) + 24);

    connect(Button1, &QPushButton::clicked, this, orvant::Guarded([this] { Button1Click(Button1); }));
    connect(Edit1, &QLineEdit::textChanged, this, orvant::Guarded([this] { Edit1Change(Edit1); }));
}

TFormMain::~TFormMain() = default;

void TFormMain::Bind(orvant::layout::Control control, QWidget* widget) {
    // A row's kind makes the widget its component's type; the named member
    // holds it, as does the table that Component reads.
    using orvant::layout::Control;
    switch (control) {
        case Control::Label1:
            Label1 = qobject_cast<QLabel*>(widget);
            break;
        case Control::Button1:
            Button1 = qobject_cast<QPushButton*>(widget);
            break;
        case Control::Memo1:
            Memo1 = qobject_cast<QPlainTextEdit*>(widget);
            break;
        case Control::Edit1:
            Edit1 = qobject_cast<QLineEdit*>(widget);
            break;
        case Control::Label2:
            Label2 = qobject_cast<QLabel*>(widget);
            break;
        case Control::ComboBox1:
            ComboBox1 = qobject_cast<QComboBox*>(widget);
            break;
    }
    components_[static_cast<std::size_t>(control)] = widget;
}

QWidget* TFormMain::Component(orvant::layout::Control control) const {
    return components_[static_cast<std::size_t>(control)];
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Memo1 follows all four edges; everything else stays put.
    const QRect memo = Memo1->geometry();
    Memo1->setGeometry(memo.left(), memo.top(), width() - memo.left() - orvant::layout::kMemo1RightMargin,
                       height() - memo.top() - orvant::layout::kMemo1BottomMargin);
}

void TFormMain::Button1Click(QObject* /*Sender*/) { logic_->Button1Click(); }

void TFormMain::Edit1Change(QObject* /*Sender*/) { logic_->Edit1Change(); }

void TFormMain::OpenFile(const std::string& path) { logic_->OpenFile(path); }

void TFormMain::FilterNumericEdit(QLineEdit* Edit) {
    orvant::QtEditField field(Edit);
    orvant::FilterNumericEdit(field);
}
