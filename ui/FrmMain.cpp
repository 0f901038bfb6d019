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
    const auto place = [](QWidget* widget, layout::Rect r) { widget->setGeometry(r.left, r.top, r.width, r.height); };

    // The layout is measured in Tahoma. Where it is missing, prefer fonts of
    // about its width, so that the label still fits beside its field.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    setFont(QFont(QString::fromUtf8(layout::kFontName), layout::kFontPoints));
    setWindowTitle(QString::fromUtf8(layout::kCaption));
    resize(layout::kClientWidth, layout::kClientHeight);

    // Created in the form's order.
    Label1 = new QLabel(QString::fromUtf8(layout::kLabel1Caption), this);
    Button1 = new QPushButton(QString::fromUtf8(layout::kButton1Caption), this);
    Memo1 = new QPlainTextEdit(this);
    Edit1 = new QLineEdit(QString::fromUtf8(layout::kEdit1Text), this);
    Label2 = new QLabel(QString::fromUtf8(layout::kLabel2Caption), this);
    ComboBox1 = new QComboBox(this);
    OpenDialog1 = new orvant::TOpenDialog(this);
    place(Label1, layout::kLabel1);
    place(Button1, layout::kButton1);
    place(Memo1, layout::kMemo1);
    place(Edit1, layout::kEdit1);
    place(Label2, layout::kLabel2);
    place(ComboBox1, layout::kComboBox1);
    // Labels grow to their text, so a wider substitute font is not clipped.
    for (QLabel* label : {Label1, Label2})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());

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

QWidget* TFormMain::Component(orvant::layout::Control control) const {
    switch (control) {
        case orvant::layout::Control::Button1:
            return Button1;
        case orvant::layout::Control::Memo1:
            return Memo1;
        case orvant::layout::Control::Edit1:
            return Edit1;
        case orvant::layout::Control::ComboBox1:
            return ComboBox1;
    }
    return nullptr;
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

void TFormMain::FilterNumericEdit(QLineEdit* Edit) {
    orvant::QtEditField field(Edit);
    orvant::FilterNumericEdit(field);
}
