#include "FrmMain.h"

#include <QApplication>
#include <QFont>
#include <QResizeEvent>

#include <cstdint>

#include "Application.h"
#include "Layout.h"
#include "OpenDialog.h"
#include "ui_FrmMain.h"

TFormMain* FormMain = nullptr;

namespace {

// What the text widget holds for each character of its text, in bytes, as
// measured with Qt 6.4: about 10.3, rounded up for headroom. While the text
// is built, its bytes and their UTF-16 copy are held together.
constexpr orvant::TextMemoryCost kTextCost{.whileBuilding = 3, .held = 2 + 12};

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFormMain>()) {
    // The layout is measured in Tahoma. Where it is missing, prefer fonts of
    // about its width, so that the label still fits beside its field.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    ui_->setupUi(this);
    OpenDialog1 = new TOpenDialog(this);
    Button1 = ui_->Button1;
    Memo1 = ui_->Memo1;
    Edit1 = ui_->Edit1;
    Label1 = ui_->Label1;

    // Labels grow to their text, so a wider substitute font is not clipped.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());

    Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    edit1Field_ = std::make_unique<orvant::QtEditField>(Edit1);
    memo1Area_ = std::make_unique<orvant::QtTextArea>(Memo1);
    logic_ = std::make_unique<orvant::FormMainLogic>(*edit1Field_, *memo1Area_, *OpenDialog1, kTextCost, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    connect(Button1, &QPushButton::clicked, this, orvant::Guarded([this] { Button1Click(Button1); }));
    connect(Edit1, &QLineEdit::textChanged, this, orvant::Guarded([this] { Edit1Change(Edit1); }));
}

TFormMain::~TFormMain() = default;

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
