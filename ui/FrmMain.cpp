#include "ui/FrmMain.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <limits>

#include "ui/Application.h"
#include "form/FormViews.h"
#include "form/Layout.h"
#include "ui/OpenDialog.h"

TFormMain* FormMain = nullptr;

namespace {

// What the text widget holds for each character of its text, in bytes, as
// measured with Qt 6.4: about 10.3, rounded up for headroom. While the text
// is built, its bytes and their UTF-16 copy are held together.
constexpr orvant::TextMemoryCost kTextCost{.whileBuilding = 3, .held = 2 + 12};

}  // namespace

struct TFormMain::Views
    : orvant::FormViews<orvant::QtEditField, orvant::QtTextArea, orvant::QtChoiceList, orvant::QtCheckBox> {
    using FormViews::FormViews;
};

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
            case layout::Kind::CheckBox:
                widget = new QCheckBox(caption, this);
                break;
        }
        if (row.hint)
            qobject_cast<QLineEdit*>(widget)->setPlaceholderText(QString::fromUtf8(row.hint));
        widget->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
        // Files dropped on a field or the text area are the window's.
        widget->installEventFilter(this);
        Bind(row.id, widget);
    }
    // Memo1 shows its text, and takes drops, in its viewport.
    Memo1->viewport()->installEventFilter(this);
    // A label's access key gives the focus to its control.
    for (const layout::ControlRow& row : layout::kControls)
        if (row.buddy)
            qobject_cast<QLabel*>(Component(row.id))->setBuddy(Component(*row.buddy));
    // Labels and boxes grow to their text, so a wider substitute font is not
    // clipped; a label's access key mark takes no room once it has its
    // control.
    for (const layout::ControlRow& row : layout::kControls)
        if (row.kind == layout::Kind::Label || row.kind == layout::Kind::CheckBox) {
            QWidget* const widget = Component(row.id);
            widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
        }
    setAcceptDrops(true);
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

    views_ = std::make_unique<Views>(*this);
    Views& v = *views_;
    logic_ = std::make_unique<orvant::FormMainLogic>(v.edit1, v.memo1, *OpenDialog1, v.comboBox1, v.Options(), kTextCost,
                                                     [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    // The lists open wide enough for their items: each syntax's assemblers.
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);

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
        case Control::Label3:
            Label3 = qobject_cast<QLabel*>(widget);
            break;
        case Control::ComboBox2:
            ComboBox2 = qobject_cast<QComboBox*>(widget);
            break;
        case Control::CheckBox1:
            CheckBox1 = qobject_cast<QCheckBox*>(widget);
            break;
        case Control::Label4:
            Label4 = qobject_cast<QLabel*>(widget);
            break;
        case Control::ComboBox3:
            ComboBox3 = qobject_cast<QComboBox*>(widget);
            break;
        case Control::Label5:
            Label5 = qobject_cast<QLabel*>(widget);
            break;
        case Control::ComboBox4:
            ComboBox4 = qobject_cast<QComboBox*>(widget);
            break;
        case Control::Label6:
            Label6 = qobject_cast<QLabel*>(widget);
            break;
        case Control::Edit2:
            Edit2 = qobject_cast<QLineEdit*>(widget);
            break;
        case Control::Label7:
            Label7 = qobject_cast<QLabel*>(widget);
            break;
        case Control::Edit3:
            Edit3 = qobject_cast<QLineEdit*>(widget);
            break;
        case Control::Label8:
            Label8 = qobject_cast<QLabel*>(widget);
            break;
        case Control::Edit4:
            Edit4 = qobject_cast<QLineEdit*>(widget);
            break;
        case Control::CheckBox2:
            CheckBox2 = qobject_cast<QCheckBox*>(widget);
            break;
    }
    components_[static_cast<std::size_t>(control)] = widget;
}

QWidget* TFormMain::Component(orvant::layout::Control control) const {
    return components_[static_cast<std::size_t>(control)];
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Memo1 follows all four edges, the options follow the bottom edge, and
    // the rest stays put. Labels and boxes keep the width they grew to.
    namespace layout = orvant::layout;
    for (const layout::ControlRow& row : layout::kControls) {
        if (row.anchor == layout::Anchor::TopLeft)
            continue;
        const layout::Rect r = layout::PlaceIn(row, width(), height(), [](int pixels) { return pixels; });
        QWidget* const widget = Component(row.id);
        if (row.anchor == layout::Anchor::All)
            widget->setGeometry(r.left, r.top, r.width, r.height);
        else
            widget->move(r.left, r.top);
    }
}

bool TFormMain::TakeFiles(QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* const drag = static_cast<QDragMoveEvent*>(event);
            if (!drag->mimeData()->hasUrls())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* const drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasUrls())
                return false;
            drop->acceptProposedAction();
            // The file system's own bytes for a local file; anything else
            // by its address, which opening then refuses.
            std::vector<std::string> paths;
            for (const QUrl& url : drop->mimeData()->urls())
                paths.push_back(url.isLocalFile() ? QFile::encodeName(url.toLocalFile()).toStdString()
                                                  : url.toString().toStdString());
            orvant::Guarded([&] { FormDragDrop(paths); })();
            return true;
        }
        default:
            return false;
    }
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    return TakeFiles(event) || QWidget::eventFilter(watched, event);
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeFiles(event))
        QWidget::dragEnterEvent(event);
}

void TFormMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeFiles(event))
        QWidget::dragMoveEvent(event);
}

void TFormMain::dropEvent(QDropEvent* event) {
    if (!TakeFiles(event))
        QWidget::dropEvent(event);
}

void TFormMain::FormDragDrop(const std::vector<std::string>& paths) { logic_->DropFiles(paths); }

void TFormMain::Button1Click(QObject* /*Sender*/) { logic_->Button1Click(); }

void TFormMain::Edit1Change(QObject* /*Sender*/) { logic_->Edit1Change(); }

void TFormMain::OpenFile(const std::string& path) { logic_->OpenFile(path); }

void TFormMain::FilterNumericEdit(QLineEdit* Edit) {
    orvant::QtEditField field(Edit);
    orvant::FilterNumericEdit(field);
}
