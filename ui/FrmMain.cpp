#include "FrmMain.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QResizeEvent>

#include <cstdint>

#include "Application.h"
#include "FormRules.h"
#include "LoadFile.h"
#include "OpenDialog.h"
#include "ui_FrmMain.h"

TFormMain* FormMain = nullptr;

namespace {

// What the text widget holds for each character of its text, in bytes, as
// measured with Qt 6.4: about 10.3, rounded up for headroom. While the text
// is built, its bytes and their UTF-16 copy are held together.
constexpr orvant::TextMemoryCost kTextCost{.whileBuilding = 3, .held = 2 + 12};

// A wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Sets the text only when it differs. The toolkit's setText with the same
// text emits nothing but still moves the cursor and drops the selection.
void SetEditText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

// Characters here are code points: a surrogate pair is one character and
// is never cut in half. Returns where the character at `i` ends.
qsizetype CharEnd(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? i + 2 : i + 1;
}

qsizetype CodePointCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i = CharEnd(text, i))
        ++count;
    return count;
}

QString LeftCodePoints(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = CharEnd(text, end);
    return text.left(end);
}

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

    memoMargins_ = QMargins(0, 0, width() - Memo1->geometry().right() - 1, height() - Memo1->geometry().bottom() - 1);
    Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    connect(Button1, &QPushButton::clicked, this, orvant::Guarded([this] { Button1Click(Button1); }));
    connect(Edit1, &QLineEdit::textChanged, this, orvant::Guarded([this] { Edit1Change(Edit1); }));
}

TFormMain::~TFormMain() = default;

void TFormMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Memo1 follows all four edges; everything else stays put.
    const QRect memo = Memo1->geometry();
    Memo1->setGeometry(memo.left(), memo.top(), width() - memo.left() - memoMargins_.right(),
                       height() - memo.top() - memoMargins_.bottom());
}

void TFormMain::Button1Click(QObject* /*Sender*/) {
    // Emptied first, so that every way out of the command leaves it empty.
    Memo1->clear();
    const std::int32_t bytesPerLine = orvant::StrToInt(Edit1->text().toStdString());
    if (bytesPerLine == 0)
        return;
    if (!OpenDialog1->Execute())
        return;
    const WaitCursor wait;
    QString text;
    {
        const std::string ascii =
            orvant::LoadDbText(QFile::encodeName(OpenDialog1->FileName()).toStdString(), bytesPerLine, "\n", kTextCost);
        text = QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
    }
    Memo1->setPlainText(text);
}

void TFormMain::Edit1Change(QObject* /*Sender*/) { FilterNumericEdit(Edit1); }

void TFormMain::FilterNumericEdit(QLineEdit* Edit) {
    const QString text = Edit->text();

    // Too long: keep the first four characters as they are. Setting them
    // runs this filter again, and that nested run removes the non-digits.
    if (CodePointCount(text) > 4) {
        SetEditText(Edit, LeftCodePoints(text, 4));
        Edit->setCursorPosition(static_cast<int>(Edit->text().size()));
        return;
    }

    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')  // not QChar::isDigit, which takes every script's digits
            digits += c;
    if (digits.isEmpty())
        digits = QStringLiteral("0");

    const QString old = Edit->text();
    SetEditText(Edit, digits);
    if (digits == u"0") {
        // Selected, so that the next digit typed replaces it.
        Edit->setSelection(0, 1);
        return;
    }
    // Something was removed: the caret goes to the end. Otherwise the caret
    // and the selection stay where the user's edit left them.
    if (Edit->text() != old)
        Edit->setCursorPosition(static_cast<int>(Edit->text().size()));
}
