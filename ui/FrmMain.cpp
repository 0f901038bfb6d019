#include "ui/FrmMain.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QFont>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <type_traits>
#include <limits>

#include "ui/Application.h"
#include "form/FormRules.h"
#include "form/FormViews.h"
#include "form/Layout.h"
#include "ui/FrmRange.h"
#include "ui/OpenDialog.h"
#include "ui/TextAreaWidget.h"

TFormMain* FormMain = nullptr;

namespace {

// What the text area holds for each character of its text: nothing. It
// shows the loaded text through its source, which keeps the file's bytes
// and an index of a few bytes for every 64 lines, and lays out only the
// rows on screen; only what is typed is held, as typed. Copy all hands the
// clipboard the text's pieces; a program that pastes them gets the text
// written once as UTF-16 and once as the UTF-8 it is served in.
constexpr orvant::TextMemoryCost kTextCost{.whileBuilding = 0, .held = 0, .copied = 3};

}  // namespace

struct TFormMain::Views : orvant::FormViews<orvant::QtEditField, orvant::QtTextArea, orvant::QtChoiceList> {
    using FormViews::FormViews;
};

TFormMain::TFormMain(QWidget* parent, orvant::ChoiceStore* choices, std::optional<std::size_t> readStep)
    : QMainWindow(parent) {
    namespace layout = orvant::layout;
    const QString fontName = QString::fromUtf8(layout::kFontName);

    // The layout is measured in its font. Where that is missing, prefer
    // fonts of about its width, so that the labels still fit beside their
    // fields.
    QFont::insertSubstitutions(fontName,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    setFont(QFont(fontName, layout::kFontPoints));
    setWindowTitle(QString::fromUtf8(layout::kCaption));
    Client = new QWidget(this);
    setCentralWidget(Client);
    Client->installEventFilter(this);

    // Created in the layout's order, each in its place.
    for (const layout::ControlRow& row : layout::kControls) {
        const QString caption = QString::fromUtf8(row.caption);
        QWidget* widget = nullptr;
        switch (row.kind) {
            case layout::Kind::Label:
                widget = new QLabel(caption, Client);
                break;
            case layout::Kind::Button:
                widget = new QPushButton(caption, Client);
                break;
            case layout::Kind::TextArea:
                widget = new orvant::TextAreaWidget(caption, Client);
                break;
            case layout::Kind::Field:
                widget = new QLineEdit(caption, Client);
                break;
            case layout::Kind::ChoiceList:
                widget = new orvant::ShortTextComboBox(Client);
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
    // Labels grow to their text, so a wider substitute font does not clip
    // them.
    for (const layout::ControlRow& row : layout::kControls)
        if (row.kind == layout::Kind::Label) {
            QWidget* const widget = Component(row.id);
            widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
        }
    setAcceptDrops(true);
    OpenDialog1 = new orvant::TOpenDialog(this);
    SaveDialog1 = new orvant::TSaveDialog(this);
    FormRange = new TFormRange(this);
    Progress1 = std::make_unique<orvant::QtProgress>(this);

    // Memo1 wraps at its width, with a vertical scroll bar only; Tab moves
    // the focus, and tab characters in the text are shown, 8 average
    // characters apart (its own rules).
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    QWidget* previous = nullptr;
    for (const layout::Control control : layout::kTabOrder) {
        if (previous)
            setTabOrder(previous, Component(control));
        previous = Component(control);
    }

    views_ = std::make_unique<Views>(*this);
    orvant::FormMainLogic::Parts parts =
        views_->Parts(*OpenDialog1, *FormRange, *SaveDialog1, kTextCost, [](bool busy) {
            if (busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        }, choices, Progress1.get());
    if (readStep)
        parts.readStep = *readStep;
    parts.copyText = [](const std::u16string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
    };
    logic_ = std::make_unique<orvant::FormMainLogic>(std::move(parts));
    BuildMenuBar();
    ShowOptions();
    // The client area as designed; the menu bar lies above it.
    resize(layout::kClientWidth, layout::kClientHeight + menuBar()->sizeHint().height());

    // The list opens wide enough for its items: each syntax's assemblers.
    ComboBox1->view()->setMinimumWidth(ComboBox1->view()->sizeHintForColumn(0) + 24);

    connect(Button1, &QPushButton::clicked, this, orvant::Guarded([this] { Button1Click(Button1); }));
    connect(Edit1, &QLineEdit::textChanged, this, orvant::Guarded([this] { Edit1Change(Edit1); }));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, orvant::Guarded([this] { ComboBox1Change(ComboBox1); }));
}

void TFormMain::BuildMenuBar() {
    namespace menu = orvant::menu;
    // The menu that each depth's rows go into, and the group of the radio
    // items under it.
    std::array<QMenu*, 3> menus{};
    std::array<QActionGroup*, 3> groups{};
    for (const menu::Row& row : menu::kMenuBar) {
        const auto depth = static_cast<std::size_t>(row.depth);
        const QString caption = QString::fromUtf8(row.caption);
        if (row.kind == menu::Kind::Menu) {
            menus[depth] = depth == 0 ? menuBar()->addMenu(caption) : menus[depth - 1]->addMenu(caption);
            groups[depth] = nullptr;
            continue;
        }
        QMenu* const parent = menus[depth - 1];
        if (row.kind == menu::Kind::Separator) {
            parent->addSeparator();
            continue;
        }
        QAction* const action = parent->addAction(caption);
        if (row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        if (row.kind == menu::Kind::Radio || row.kind == menu::Kind::Check)
            action->setCheckable(true);
        if (row.kind == menu::Kind::Radio) {
            if (!groups[depth - 1])
                groups[depth - 1] = new QActionGroup(parent);
            groups[depth - 1]->addAction(action);
        }
        const menu::Command command = row.command;
        connect(action, &QAction::triggered, this, orvant::Guarded([this, command] { MenuClick(command); }));
        actions_.emplace_back(command, action);
    }
}

void TFormMain::ShowOptions() {
    for (const auto& [command, action] : actions_)
        if (action->isCheckable())
            action->setChecked(logic_->Checked(command));
}

QAction* TFormMain::Action(orvant::menu::Command command) const {
    for (const auto& [c, action] : actions_)
        if (c == command)
            return action;
    return nullptr;
}

void TFormMain::MenuClick(orvant::menu::Command command) {
    using orvant::menu::Command;
    // Whatever happens, the items show the options as they are.
    struct Shown {
        TFormMain* form;
        ~Shown() { form->ShowOptions(); }
    } shown{this};
    switch (command) {
        case Command::Exit:
            close();
            return;
        case Command::About: {
            QMessageBox box(QMessageBox::Information, QString::fromUtf8("N\xC3\xA9vjegy"),  // Névjegy
                            QString::fromUtf8(orvant::AboutText()), QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return;
        }
        default:
            logic_->MenuClick(command);
    }
}

TFormMain::~TFormMain() = default;

void TFormMain::Bind(orvant::layout::Control control, QWidget* widget) {
    // A row's kind makes the widget its component's type; the named member
    // holds it, as does the table that Component reads.
    using orvant::layout::Control;
    const auto assign = [widget](auto*& member) {
        member = qobject_cast<std::remove_reference_t<decltype(*member)>*>(widget);
    };
    switch (control) {
#define ORVANT_BIND(name)   \
    case Control::name:     \
        assign(name);       \
        break;
        ORVANT_MAIN_CONTROLS(ORVANT_BIND)
#undef ORVANT_BIND
        default:
            return;  // the range dialog's
    }
    components_[static_cast<std::size_t>(control)] = widget;
}

QWidget* TFormMain::Component(orvant::layout::Control control) const {
    return components_[static_cast<std::size_t>(control)];
}

void TFormMain::PlaceControls() {
    // Memo1 follows all four edges of the client area; the rest stays put.
    namespace layout = orvant::layout;
    for (const layout::ControlRow& row : layout::kControls) {
        if (row.anchor == layout::Anchor::TopLeft)
            continue;
        const layout::Rect r =
            layout::PlaceIn(row, Client->width(), Client->height(), [](int pixels) { return pixels; });
        Component(row.id)->setGeometry(r.left, r.top, r.width, r.height);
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
    // The client area is laid out as it is sized.
    if (watched == Client && event->type() == QEvent::Resize)
        PlaceControls();
    return TakeFiles(event) || QMainWindow::eventFilter(watched, event);
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeFiles(event))
        QMainWindow::dragEnterEvent(event);
}

void TFormMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeFiles(event))
        QMainWindow::dragMoveEvent(event);
}

void TFormMain::dropEvent(QDropEvent* event) {
    if (!TakeFiles(event))
        QMainWindow::dropEvent(event);
}

void TFormMain::FormDragDrop(const std::vector<std::string>& paths) { logic_->DropFiles(paths); }

void TFormMain::Button1Click(QObject* /*Sender*/) { logic_->Button1Click(); }

void TFormMain::Edit1Change(QObject* /*Sender*/) { logic_->Edit1Change(); }

void TFormMain::ComboBox1Change(QObject* /*Sender*/) { logic_->ComboBox1Change(); }

void TFormMain::OpenFile(const std::string& path) { logic_->OpenFile(path); }

void TFormMain::FilterNumericEdit(QLineEdit* Edit) {
    orvant::QtEditField field(Edit);
    orvant::FilterNumericEdit(field);
}
