// Drives the real main window on the offscreen platform.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QMimeData>
#include <QProcess>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/ModalWatcher.h"
#include "support/Patience.h"
#include "support/WindowOptionCases.h"
#include "ui/Application.h"
#include "sys/Exception.h"
#include "ui/FrmMain.h"
#include "form/Layout.h"
#include "core/Syntax.h"
#include "form/FormRules.h"
#include "form/Menu.h"
#include "ui/FrmRange.h"
#include "ui/QtControls.h"
#include "ui/Settings.h"

class FrmMainTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<TFormMain> form_;

    QString Make(const QString& name, const QByteArray& content) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Clicks Load with `perLine` in the field and `answer` for the dialog.
    void Load(ModalWatcher& watcher, const QString& perLine, std::optional<QString> answer) {
        form_->Edit1->setText(perLine);
        watcher.answer = std::move(answer);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

    QString Text() const { return form_->Memo1->toPlainText(); }

    // A new window in place of the test's, keeping its choices in `choices`
    // when given, shown; false when it was not shown in time.
    bool Reopen(orvant::ChoiceStore* choices, std::optional<std::size_t> readStep = std::nullopt) {
        form_.reset();
        form_ = std::make_unique<TFormMain>(nullptr, choices, readStep);
        FormMain = form_.get();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get(), kPatience);
    }

    // Presses keys as a person does, "Alt+B" or "D", each to the menu that
    // is open, else to the window.
    void Keys(const QStringList& keys) {
        for (const QString& key : keys) {
            const QKeySequence sequence(key, QKeySequence::PortableText);
            const QKeyCombination combination = sequence[0];
            QWidget* const target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : form_.get();
            // Without a window manager the window takes the keyboard back
            // itself once a dialog has closed.
            if (target == form_.get())
                QApplication::setActiveWindow(form_.get());
            QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        }
        // Every menu has closed: the item's command has run.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), kPatience);
    }


    // What bin2db writes for the file at `path` with `args`.
    static QString Bin2db(const QStringList& args, const QString& path) {
        QProcess bin2db;
        bin2db.start(BIN2DB_PATH, args + QStringList{path});
        if (!bin2db.waitForFinished(kPatience) || bin2db.exitCode() != 0)
            qFatal("bin2db failed on %s", qPrintable(args.join(' ')));
        return QString::fromLatin1(bin2db.readAllStandardOutput());
    }

    // A file of `size` bytes that differ from line to line.
    QString MakeBytes(const QString& name, qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 251);
        return Make(name, bytes);
    }

    // Loads `path` with the options of bin2db's `args` that the window
    // has (-n, --base dec, --offsets, --label), set as the menu and the
    // range dialog set them.
    void LoadAs(const QStringList& args, const QString& path) {
        orvant::WritingOptions options;
        QString perLine = "16";
        for (qsizetype i = 0; i < args.size(); ++i) {
            if (args[i] == "-n")
                perLine = args[++i];
            else if (args[i] == "--base" && args[++i] == "dec")
                options.base = orvant::Base::Dec;
            else if (args[i] == "--offsets")
                options.offsets = true;
            else if (args[i] == "--label")
                options.range.label = args[++i].toStdU16String();
        }
        form_->Logic().SetOptions(options);
        ModalWatcher watcher;
        Load(watcher, perLine, path);
        QCOMPARE(watcher.messages, QStringList());
    }

    // Keys pressed in Memo1 as a person presses them: "Ctrl+End", "Down*40"
    // (forty times), or "type:TEXT" to type TEXT.
    void MemoKeys(const QStringList& keys) {
        for (const QString& key : keys) {
            if (key.startsWith("type:")) {
                QTest::keyClicks(form_->Memo1, key.mid(5));
                continue;
            }
            const QString name = key.section('*', 0, 0);
            const int times = key.contains('*') ? key.section('*', 1).toInt() : 1;
            const QKeyCombination combination = QKeySequence(name, QKeySequence::PortableText)[0];
            for (int i = 0; i < times; ++i)
                QTest::keyClick(form_->Memo1, combination.key(), combination.keyboardModifiers());
        }
    }

    // The text of the rows Memo1 shows of line `line`, joined.
    QString ShownLine(std::uint64_t line) const {
        QString text;
        for (const orvant::ShownRow& row : form_->Memo1->View().Rows())
            if (row.line == line)
                text += QString::fromStdU16String(form_->Memo1->Buffer().Read(row.start, row.end - row.start));
        return text;
    }

    // Where line `line` of `text` starts.
    static qsizetype LineStartIn(const QString& text, int line) {
        qsizetype at = 0;
        for (int i = 0; i < line; ++i)
            at = text.indexOf('\n', at) + 1;
        return at;
    }

private slots:
    void init() { QVERIFY(Reopen(nullptr)); }
    void cleanup() {
        form_.reset();
        FormMain = nullptr;
    }

    // The form description against the one table of the layout.
    void windowIsLaidOutAsDescribed() {
        namespace layout = orvant::layout;
        const auto rect = [](layout::Rect r) {
            return QRect(r.left, r.top, r.width, r.height);
        };
        QCOMPARE(form_->windowTitle(), QString::fromUtf8(layout::kCaption));
        // The client area, below the menu bar: 635 x 325, with Memo1 at
        // 8,56, 617 x 257, 8 from the left, 10 from the right and 12 from
        // the bottom edge.
        QCOMPARE(form_->Client->size(), QSize(635, 325));
        QCOMPARE(form_->Memo1->geometry(), QRect(8, 56, 617, 257));
        QCOMPARE(form_->Client->width() - form_->Memo1->geometry().right() - 1, 10);
        QCOMPARE(form_->Client->height() - form_->Memo1->geometry().bottom() - 1, 12);
        // Run again at 144 dpi (QT_SCALE_FACTOR=1.5, ORVANT_TEST_DPI=144):
        // the same layout in the toolkit's device-independent pixels, and
        // Memo1's margins of 12, 15 and 18 device pixels.
        if (qEnvironmentVariable("ORVANT_TEST_DPI") == "144") {
            const qreal ratio = form_->devicePixelRatioF();
            QCOMPARE(ratio, 1.5);
            QCOMPARE(form_->Memo1->x() * ratio, 12.0);
            QCOMPARE((form_->Client->width() - form_->Memo1->geometry().right() - 1) * ratio, 15.0);
            QCOMPARE((form_->Client->height() - form_->Memo1->geometry().bottom() - 1) * ratio, 18.0);
        }
        QVERIFY(form_->menuBar()->isVisible());
        QVERIFY(form_->menuBar()->geometry().bottom() < form_->Client->geometry().top());
        for (const layout::ControlRow& row : layout::kControls) {
            QWidget* const widget = form_->Component(row.id);
            QVERIFY(widget);
            const QRect place = rect(row.place);
            const QString caption = QString::fromUtf8(row.caption.hu);
            switch (row.kind) {
                case layout::Kind::Label: {
                    // Labels keep their place and height, and grow to show
                    // the whole text.
                    const auto* label = qobject_cast<QLabel*>(widget);
                    QVERIFY(label);
                    QCOMPARE(label->pos(), place.topLeft());
                    QCOMPARE(label->height(), place.height());
                    QVERIFY(label->width() >= place.width());
                    QVERIFY(label->width() >= label->sizeHint().width());
                    QCOMPARE(label->text(), caption);
                    break;
                }
                case layout::Kind::Button:
                    QCOMPARE(widget->geometry(), place);
                    QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), caption);
                    break;
                case layout::Kind::TextArea:
                    QCOMPARE(widget->geometry(), place);
                    QCOMPARE(qobject_cast<orvant::TextAreaWidget*>(widget)->toPlainText(), caption);
                    break;
                case layout::Kind::Field:
                    QCOMPARE(widget->geometry(), place);
                    QCOMPARE(qobject_cast<QLineEdit*>(widget)->text(), caption);
                    break;
                case layout::Kind::ChoiceList:
                    QCOMPARE(widget->geometry(), place);
                    QVERIFY(qobject_cast<QComboBox*>(widget));
                    QVERIFY(!qobject_cast<QComboBox*>(widget)->isEditable());
                    QCOMPARE(qobject_cast<QComboBox*>(widget)->currentIndex(), 0);
                    break;
            }
            if (row.buddy)
                QCOMPARE(qobject_cast<QLabel*>(widget)->buddy(), form_->Component(*row.buddy));
            if (!row.hint.None())
                QCOMPARE(qobject_cast<QLineEdit*>(widget)->placeholderText(), QString::fromUtf8(row.hint.hu));
        }
        // The controls do not run into each other or past the client area.
        for (const layout::ControlRow& a : layout::kControls)
            for (const layout::ControlRow& b : layout::kControls)
                if (a.id != b.id && a.id != layout::Control::Memo1 && b.id != layout::Control::Memo1)
                    QVERIFY2(!form_->Component(a.id)->geometry().intersects(form_->Component(b.id)->geometry()),
                             qPrintable(QString("controls %1 and %2 overlap").arg(int(a.id)).arg(int(b.id))));
        for (const layout::ControlRow& row : layout::kControls)
            QVERIFY(form_->Client->rect().contains(form_->Component(row.id)->geometry()));
        QCOMPARE(form_->ComboBox1->count(), static_cast<int>(orvant::Syntaxes().size()));
        QCOMPARE(form_->ComboBox1->currentIndex(), 0);
        QVERIFY(form_->ComboBox1->currentText().startsWith(QStringLiteral("db ")));
        // Closed, the syntax list shows each syntax's name and processors,
        // whole, in its field; open, it shows the whole description.
        auto* const list = qobject_cast<orvant::ShortTextComboBox*>(form_->ComboBox1);
        QVERIFY(list);
        QStyleOptionComboBox option;
        option.initFrom(list);
        const int field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            const orvant::Syntax& syntax = orvant::Syntaxes()[static_cast<std::size_t>(i)];
            QCOMPARE(list->ShownText(), QString::fromUtf8(std::string(syntax.name) + " \xE2\x80\x93 " +
                                                          std::string(syntax.briefHu)));
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->ShownText()) <= field, qPrintable(list->ShownText()));
        }
        list->setCurrentIndex(0);
        QCOMPARE(list->itemText(0), QString::fromUtf8("db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm; sjasmplus soronk\xC3\xA9nt "
                                                      "legfeljebb 128 b\xC3\xA1jtig"));
        QVERIFY(!form_->ComboBox1->isEditable());
        QVERIFY(form_->Edit1->maxLength() > 32767);
        QCOMPARE(form_->font().family(), QString::fromUtf8(layout::kFontName));
        QCOMPARE(form_->font().pointSize(), layout::kFontPoints);

        orvant::TextAreaWidget* memo = form_->Memo1;
        QVERIFY(memo->toPlainText().isEmpty());
        // Rows wrap at the area's width, inside its margins.
        QCOMPARE(memo->View().Width(), memo->viewport()->width() - 2 * orvant::TextAreaWidget::kMargin);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Editable: what is typed is there, and can be undone.
        QTest::keyClicks(memo, "x");
        QCOMPARE(memo->toPlainText(), QStringLiteral("x"));
        QVERIFY(memo->isUndoAvailable());
        memo->undo();
        QVERIFY(memo->toPlainText().isEmpty());
        // Tab moves the focus on, typing nothing.
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get(), kPatience));
        memo->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(memo->hasFocus(), kPatience);
        QTest::keyClick(memo, Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(form_->Edit1), kPatience);
        QVERIFY(memo->toPlainText().isEmpty());

        // Tab order: Button1, Memo1, Edit1, ComboBox1, as the layout says.
        const auto nextTabStop = [](QWidget* w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QCOMPARE(nextTabStop(form_->Button1), static_cast<QWidget*>(form_->Memo1));
        QCOMPARE(nextTabStop(form_->Memo1), static_cast<QWidget*>(form_->Edit1));
        QCOMPARE(nextTabStop(form_->Edit1), static_cast<QWidget*>(form_->ComboBox1));
        QCOMPARE(nextTabStop(form_->ComboBox1), static_cast<QWidget*>(form_->Button1));
        for (std::size_t i = 0; i < layout::kTabOrder.size(); ++i)
            QCOMPARE(nextTabStop(form_->Component(layout::kTabOrder[i])),
                     form_->Component(layout::kTabOrder[(i + 1) % layout::kTabOrder.size()]));
    }

    // Memo1 follows every edge of the client area; the top row stays put.
    void resizingStretchesOnlyTheTextArea() {
        const int menuHeight = form_->height() - form_->Client->height();
        form_->resize(900, 600 + menuHeight);
        QTRY_COMPARE_WITH_TIMEOUT(form_->Memo1->geometry(), QRect(8, 56, 900 - 8 - 10, 600 - 56 - 12), kPatience);
        QCOMPARE(form_->Button1->geometry(), QRect(8, 8, 75, 25));
        QCOMPARE(form_->Edit1->geometry(), QRect(231, 8, 58, 21));
        QCOMPARE(form_->Label1->pos(), QPoint(104, 11));
        QCOMPARE(form_->ComboBox1->geometry(), QRect(355, 8, 270, 21));
        form_->resize(635, 325 + menuHeight);
        QTRY_COMPARE_WITH_TIMEOUT(form_->Memo1->geometry(), QRect(8, 56, 617, 257), kPatience);
    }

    // The menu bar as the menu table describes it: each menu and item, its
    // caption, shortcut and kind, in order.
    void menuBarIsBuiltFromTheTable() {
        namespace menu = orvant::menu;
        std::vector<QList<QAction*>> levels{form_->menuBar()->actions()};
        std::vector<qsizetype> next{0};
        for (const menu::Row& row : menu::kMenuBar) {
            const auto depth = static_cast<std::size_t>(row.depth);
            levels.resize(depth + 1);
            next.resize(depth + 1);
            QVERIFY2(next[depth] < levels[depth].size(), row.caption.hu);
            QAction* const action = levels[depth][next[depth]++];
            QCOMPARE(action->isSeparator(), row.kind == menu::Kind::Separator);
            if (row.kind == menu::Kind::Separator)
                continue;
            QCOMPARE(action->text(), QString::fromUtf8(row.caption.hu));
            QCOMPARE(action->shortcut(), row.shortcut ? QKeySequence(QString::fromLatin1(row.shortcut)) : QKeySequence());
            QCOMPARE(action->isCheckable(), row.kind == menu::Kind::Radio || row.kind == menu::Kind::Check);
            if (row.kind == menu::Kind::Menu) {
                QVERIFY(action->menu());
                levels.push_back(action->menu()->actions());
                next.push_back(0);
            } else {
                QCOMPARE(form_->Action(row.command), action);
            }
        }
        // What bin2db writes untold is chosen.
        for (const menu::Command c : {menu::Command::BaseHex, menu::Command::Width1, menu::Command::OrderLittle})
            QVERIFY(form_->Action(c)->isChecked());
        for (const menu::Command c : {menu::Command::BaseDec, menu::Command::LowerCase, menu::Command::Offsets})
            QVERIFY(!form_->Action(c)->isChecked());
    }

    // The menus as a person opens them from the keyboard: Alt and the
    // access keys, then the arrows and Enter.
    void theKeyboardReachesEveryOption() {
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get(), kPatience));
        using orvant::menu::Command;
        Keys({"Alt+B", "S", "D"});
        QTRY_VERIFY_WITH_TIMEOUT(form_->Action(Command::BaseDec)->isChecked(), kPatience);
        QVERIFY(!form_->Action(Command::BaseHex)->isChecked());
        Keys({"Alt+B", "T", "Down", "Down", "Return"});  // Értékek, 1 bájt, then down to 4 bájt
        QTRY_VERIFY_WITH_TIMEOUT(form_->Action(Command::Width4)->isChecked(), kPatience);
        Keys({"Alt+B", "B", "M"});
        QTRY_VERIFY_WITH_TIMEOUT(form_->Action(Command::OrderBig)->isChecked(), kPatience);
        Keys({"Alt+B", "K"});
        QTRY_VERIFY_WITH_TIMEOUT(form_->Action(Command::LowerCase)->isChecked(), kPatience);
        Keys({"Alt+B", "E"});
        QTRY_VERIFY_WITH_TIMEOUT(form_->Action(Command::Offsets)->isChecked(), kPatience);
        QCOMPARE(form_->Logic().Options().base, orvant::Base::Dec);
        QCOMPARE(form_->Logic().Options().width, 4);
        QCOMPARE(form_->Logic().Options().order, orvant::Endian::Big);
        QVERIFY(form_->Logic().Options().lowerCase && form_->Logic().Options().offsets);

        // Ctrl+O is Load, with the options as chosen: bin2db's refusal of
        // big-endian values in this syntax; then, with little-endian values
        // of 1 byte, the file dialog.
        ModalWatcher watcher;
        watcher.answer = std::nullopt;
        Keys({"Ctrl+O"});
        QTRY_COMPARE_WITH_TIMEOUT(watcher.messages.size(), 1, kPatience);
        QCOMPARE(watcher.messages.front(),
                 "the db syntax's assemblers store values little-endian, not big-endian.");
        Keys({"Alt+B", "B", "A"});
        Keys({"Alt+B", "T", "1"});
        Keys({"Ctrl+O"});
        QTRY_COMPARE_WITH_TIMEOUT(watcher.fileDialogs, 1, kPatience);
        QCOMPARE(watcher.messages.size(), 1);
        watcher.range = QStringList{"data", "1", "2"};
        Keys({"Alt+B", "C"});
        QTRY_COMPARE_WITH_TIMEOUT(watcher.rangeDialogs, 1, kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(form_->Logic().Options().range == (orvant::RangeTexts{u"data", u"1", u"2"}), kPatience);
    }

    // The menus as a person opens them with the mouse: a click on the menu
    // bar, on a submenu, on an item.
    void theMouseReachesTheOptions() {
        using orvant::menu::Command;
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get(), kPatience));
        QMenuBar* const bar = form_->menuBar();
        // Clicks the item of `caption` in the menu that is open, else on
        // the menu bar, and waits for what it opens.
        const auto click = [&](const QString& caption) {
            QWidget* const popup = QApplication::activePopupWidget();
            const QList<QAction*> items = popup ? popup->actions() : bar->actions();
            QAction* item = nullptr;
            for (QAction* const action : items)
                if (action->text() == caption)
                    item = action;
            QVERIFY2(item, qPrintable(caption));
            if (auto* const menu = qobject_cast<QMenu*>(popup)) {
                QTest::mouseMove(menu, menu->actionGeometry(item).center());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            } else {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
            }
            if (item->menu())
                QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), static_cast<QWidget*>(item->menu()), kPatience);
            else
                QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), kPatience);
        };
        // The caption of the menu `depth` deep that holds `command`.
        const auto menuOf = [](Command command, int depth) {
            const char* caption = "";
            for (const orvant::menu::Row& row : orvant::menu::kMenuBar) {
                if (row.depth == depth && row.kind == orvant::menu::Kind::Menu)
                    caption = row.caption.hu;
                if (row.command == command)
                    break;
            }
            return QString::fromUtf8(caption);
        };
        const QString options = menuOf(Command::LowerCase, 0);  // Beállítások
        click(options);
        click(QString::fromUtf8(orvant::menu::RowOf(Command::LowerCase).caption.hu));
        QVERIFY(form_->Action(Command::LowerCase)->isChecked());
        click(options);
        click(menuOf(Command::BaseBin, 1));  // Számrendszer
        click(QString::fromUtf8(orvant::menu::RowOf(Command::BaseBin).caption.hu));
        QVERIFY(form_->Action(Command::BaseBin)->isChecked());
        QCOMPARE(form_->Logic().Options().base, orvant::Base::Bin);
        QVERIFY(form_->Logic().Options().lowerCase);
    }

    // The range dialog: its fields with their hints, in the tab order; what
    // it shows is what Load uses; a number bin2db refuses is refused at OK
    // with the error box, and Cancel keeps what was.
    void rangeDialogChecksWhatIsTyped() {
        namespace layout = orvant::layout;
        TFormRange* const range = form_->FormRange;
        QCOMPARE(range->windowTitle(), QString::fromUtf8(layout::kRangeCaption.hu));
        QCOMPARE(range->size(), QSize(layout::kRangeWidth, layout::kRangeHeight));
        QCOMPARE(range->Edit2->placeholderText(), QString::fromUtf8("nincs"));
        QCOMPARE(range->Edit3->placeholderText(), QString::fromUtf8("a f\xC3\xA1jl eleje"));
        QCOMPARE(range->Edit4->placeholderText(), QString::fromUtf8("a f\xC3\xA1jl v\xC3\xA9g\xC3\xA9ig"));
        QCOMPARE(range->Label6->buddy(), static_cast<QWidget*>(range->Edit2));
        QVERIFY(range->Button2->isDefault());
        QCOMPARE(range->Button3->text(), QString::fromUtf8("M\xC3\xA9gse"));

        ModalWatcher watcher;
        watcher.range = QStringList{"part", "0x2", ""};
        form_->Action(orvant::menu::Command::Range)->trigger();
        QCOMPARE(watcher.rangeDialogs, 1);
        watcher.range = QStringList{"other", "two", ""};
        form_->Action(orvant::menu::Command::Range)->trigger();
        QCOMPARE(watcher.messages, QStringList("offset must be a decimal or 0x hexadecimal number, not 'two'"));
        QCOMPARE(watcher.titles, QStringList(orvant::ApplicationTitle()));
        // The refusal over the dialog, and the keys back in the dialog.
        QCOMPARE(watcher.owners, QList<QWidget*>{range});
        // Where windows are activated (not offscreen, which has no focus
        // to give back).
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QVERIFY(watcher.focusAfterRefusal);
            QCOMPARE(watcher.focusAfterRefusal->window(), static_cast<QWidget*>(range));
        }
        QVERIFY(form_->Logic().Options().range == (orvant::RangeTexts{u"part", u"0x2", u""}));
        watcher.range = std::nullopt;
        form_->Action(orvant::menu::Command::Range)->trigger();
        QVERIFY(form_->Logic().Options().range == (orvant::RangeTexts{u"part", u"0x2", u""}));

        watcher.answer = Make("four.bin", QByteArray("\x01\x02\x03\x04", 4));
        Load(watcher, "16", watcher.answer);
        QCOMPARE(Text(), QStringLiteral("part:\n\t\tdb\t $03, $04\npart_end:\npart_size:\tequ\t2\n"));
    }

    // Copy all puts the whole text on the clipboard and leaves Memo1 as it
    // was; select all selects it; Save writes it, edits included.
    void copySelectAndSave() {
        ModalWatcher watcher;
        Load(watcher, "2", Make("three.bin", QByteArray("\x4D\x5A\x90", 3)));
        QGuiApplication::clipboard()->setText("before");
        form_->Memo1->moveToEnd();
        form_->Memo1->insertPlainText(QString::fromUtf8("; k\xC3\xA9sz\n"));  // an edit, beyond ASCII
        form_->Memo1->setSelection(3, 3);
        form_->Action(orvant::menu::Command::CopyAll)->trigger();
        const QString text = QString::fromUtf8("\t\tdb\t $4D, $5A\n\t\tdb\t $90\n; k\xC3\xA9sz\n");
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(form_->Memo1->position(), 3u);
        QVERIFY(!form_->Memo1->hasSelectedText());
        QCOMPARE(Text(), text);

        form_->Action(orvant::menu::Command::SelectAll)->trigger();
        QCOMPARE(form_->Memo1->selectedText(), text);

        // Assistive technology reads the same text, caret and selection.
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(form_->Memo1);
        QVERIFY(accessible && accessible->textInterface());
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QAccessibleTextInterface* const textOf = accessible->textInterface();
        QCOMPARE(textOf->characterCount(), static_cast<int>(text.size()));
        QCOMPARE(textOf->text(0, textOf->characterCount()), text);
        form_->Memo1->setSelection(2, 5);
        int from = -1, to = -1;
        textOf->selection(0, &from, &to);
        QCOMPARE(std::pair(from, to), std::pair(2, 5));
        QCOMPARE(textOf->text(from, to), text.mid(2, 3));
        QVERIFY(accessible->editableTextInterface());

        // The command behind the lines, on the clipboard.
        form_->Action(orvant::menu::Command::CopyCommand)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(form_->Logic().Bin2dbCommand()));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("bin2db -n 2 "));

        QVERIFY(QDir(dir_.path()).mkpath("out"));
        watcher.answer = dir_.filePath("out/three.asm");
        form_->Action(orvant::menu::Command::Save)->trigger();
        QCOMPARE(watcher.messages, QStringList());
        QCOMPARE(watcher.directories.last(), QDir(dir_.path()).absolutePath());  // where three.bin was
        QFile saved(dir_.filePath("out/three.asm"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), text.toUtf8());
        saved.close();

        // A save that fails leaves the old file and Memo1 as they were.
        watcher.answer = "/dev/full";
        watcher.confirmAsIs = true;  // the dialog itself would ask about a device
        form_->Action(orvant::menu::Command::Save)->trigger();
        QCOMPARE(watcher.messages, QStringList("Cannot write file \"/dev/full\". No space left on device."));
        QCOMPARE(watcher.owners, QList<QWidget*>{form_.get()});  // over the window, not the middle of the screen
        QCOMPARE(Text(), text);
    }

    void loadShowsEachLineFollowedByALineBreak() {
        ModalWatcher watcher;
        Load(watcher, "2", Make("three.bin", QByteArray("\x4D\x5A\x90", 3)));
        QCOMPARE(watcher.fileDialogs, 1);
        QCOMPARE(watcher.messages, QStringList());
        QCOMPARE(Text(), QStringLiteral("\t\tdb\t $4D, $5A\n\t\tdb\t $90\n"));

        form_->Memo1->selectAll();
        form_->Memo1->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), Text());
    }

    void aLineWiderThanTheAreaWrapsButStaysOneLine() {
        ModalWatcher watcher;
        Load(watcher, "200", Make("wide.bin", QByteArray(200, '\x11')));
        QCOMPARE(form_->Memo1->lineCount(), 2u);  // the line and the empty one after its break
        QVERIFY(form_->Memo1->shownRowsOf(0) > 1);
        QCOMPARE(Text().count(u'\n'), 1);
        // The rows follow each other through the line, and copied it is one
        // line, bin2db's.
        std::uint64_t next = 0;
        for (const orvant::ShownRow& row : form_->Memo1->View().Rows())
            if (row.line == 0) {
                QCOMPARE(row.start, next);
                next = row.end;
                QVERIFY(row.runs.back().x + form_->Memo1->fontMetrics().horizontalAdvance(
                                                QString::fromStdU16String(row.runs.back().text)) <=
                        form_->Memo1->View().Width());
            }
        QCOMPARE(next, form_->Memo1->Buffer().LineEnd(0));
        form_->Memo1->selectAll();
        form_->Memo1->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), Bin2db({"-n", "200"}, dir_.filePath("wide.bin")));
    }


    // Files whose lines differ in length: a label, decimal values, offset
    // comments, a short last line.
    void linesOfAFile_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("size");
        // clang-format off
        QTest::newRow("16 a line")                         << QStringList{"-n", "16"} << 65536;
        QTest::newRow("7 a line, a short last line")       << QStringList{"-n", "7"} << 100003;
        QTest::newRow("decimal, a label, offsets, short")  << QStringList{"-n", "16", "--base", "dec", "--label", "data", "--offsets"} << 50001;
        QTest::newRow("one line wider than the area")      << QStringList{"-n", "300"} << 300;
        QTest::newRow("one byte")                          << QStringList{"-n", "16"} << 1;
        // clang-format on
    }

    // Ctrl+End shows the last lines, as bin2db writes them, and the last
    // line is bin2db's; Copy all gives bin2db's whole text.
    void theEndOfAFileIsShownAndCopiedWhole_data() { linesOfAFile_data(); }
    void theEndOfAFileIsShownAndCopiedWhole() {
        QFETCH(QStringList, args);
        QFETCH(int, size);
        const QString path = MakeBytes("lines.bin", size);
        const QString out = Bin2db(args, path);
        LoadAs(args, path);
        orvant::TextAreaWidget* const memo = form_->Memo1;
        QCOMPARE(memo->lineCount(), static_cast<std::uint64_t>(out.count('\n')) + 1);

        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        memo->grab();  // painted there
        QCOMPARE(memo->position(), static_cast<std::uint64_t>(out.size()));
        QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
        const QStringList lines = out.split('\n');
        const std::uint64_t last = memo->lineCount() - 2;
        QCOMPARE(memo->lineText(last), lines[lines.size() - 2]);
        QCOMPARE(ShownLine(last), lines[lines.size() - 2]);
        // Every row shown is the same part of bin2db's text.
        const std::vector<orvant::ShownRow> rows = memo->View().Rows();
        QVERIFY(!rows.empty());
        for (const orvant::ShownRow& row : rows)
            QCOMPARE(QString::fromStdU16String(memo->Buffer().Read(row.start, row.end - row.start)),
                     out.mid(static_cast<qsizetype>(row.start), static_cast<qsizetype>(row.end - row.start)));

        QGuiApplication::clipboard()->clear();
        form_->Action(orvant::menu::Command::CopyAll)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), out);
        QCOMPARE(memo->position(), static_cast<std::uint64_t>(out.size()));
    }

    // A selection from a place the caret is clicked to, past the rows
    // painted then, copies as the same slice of bin2db's text.
    void aSelectionPastWhatWasPaintedCopiesBin2dbsText_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("keys");
        // clang-format off
        QTest::newRow("pages down")          << 2 << 5 << QStringList{"Shift+PgDown*3", "Shift+Down", "Shift+End"};
        QTest::newRow("to the end")          << 0 << 0 << QStringList{"Ctrl+Shift+End"};
        QTest::newRow("pages up from below") << 300 << 9 << QStringList{"Shift+PgUp*4", "Shift+Home"};
        QTest::newRow("to the start")        << 1000 << 20 << QStringList{"Ctrl+Shift+Home"};
        QTest::newRow("words on")            << 7 << 3 << QStringList{"Shift+Down*30", "Ctrl+Shift+Right*3"};
        // clang-format on
    }
    void aSelectionPastWhatWasPaintedCopiesBin2dbsText() {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        const QString path = MakeBytes("select.bin", 65536);
        const QString out = Bin2db({"-n", "16"}, path);
        LoadAs({"-n", "16"}, path);
        orvant::TextAreaWidget* const memo = form_->Memo1;
        const auto start = static_cast<std::uint64_t>(LineStartIn(out, line) + column);
        // Scrolled there, then clicked.
        memo->setSelection(start, start);
        memo->moveToStart();
        memo->setSelection(start, start);
        const QRect box = memo->characterRect(start);
        QVERIFY(!box.isEmpty());
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(memo->position(), start);
        const std::vector<orvant::ShownRow> painted = memo->View().Rows();
        MemoKeys(keys);
        QCOMPARE(memo->anchor(), start);
        QVERIFY(memo->position() > painted.back().end || memo->position() < painted.front().start);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        const auto from = static_cast<qsizetype>(std::min(memo->anchor(), memo->position()));
        const auto to = static_cast<qsizetype>(std::max(memo->anchor(), memo->position()));
        QCOMPARE(QGuiApplication::clipboard()->text(), out.mid(from, to - from));
        QCOMPARE(memo->selectedText(), out.mid(from, to - from));
    }

    // A drag held below the area scrolls the text and selects on, until the
    // button is let go.
    void aDragBelowTheAreaScrollsAndSelects() {
        const QString path = MakeBytes("drag.bin", 65536);
        const QString out = Bin2db({"-n", "16"}, path);
        LoadAs({"-n", "16"}, path);
        orvant::TextAreaWidget* const memo = form_->Memo1;
        const QRect box = memo->characterRect(static_cast<std::uint64_t>(LineStartIn(out, 1) + 4));
        QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, box.center());
        const QPoint below(box.center().x(), memo->viewport()->height() + 30);
        QMouseEvent move(QEvent::MouseMove, below, memo->viewport()->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &move);
        QTRY_VERIFY_WITH_TIMEOUT(memo->View().TopLine() >= 40, kPatience);
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, below);
        const std::uint64_t top = memo->View().TopLine();
        QCOMPARE(memo->anchor(), static_cast<std::uint64_t>(LineStartIn(out, 1) + 4));
        QVERIFY(memo->position() > static_cast<std::uint64_t>(LineStartIn(out, static_cast<int>(top))));
        memo->copy();
        const auto from = static_cast<qsizetype>(memo->anchor());
        QCOMPARE(QGuiApplication::clipboard()->text(), out.mid(from, static_cast<qsizetype>(memo->position()) - from));
        // Let go, it scrolls no more.
        QCoreApplication::processEvents();
        QCOMPARE(memo->View().TopLine(), top);
    }

    // Edits typed as a person types them, then saved: bin2db's text with
    // the same edits, written out here.
    void editsAreSavedWithTheLines_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("line");    // where the edit is, in bin2db's text
        QTest::addColumn<int>("column");  // -1: the line's end
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        // clang-format off
        QTest::newRow("at the start")         << QStringList{"Ctrl+Home", "type:; top", "Return"} << 0 << 0 << 0 << "; top\n";
        QTest::newRow("in the middle")        << QStringList{"Ctrl+Home", "Down*40", "End", "type: ; note"} << 40 << -1 << 0 << " ; note";
        QTest::newRow("a line joined")        << QStringList{"Ctrl+Home", "Down*25", "Backspace"} << 24 << -1 << 1 << "";
        QTest::newRow("lines replaced")       << QStringList{"Ctrl+Home", "Down*3", "Shift+Down*2", "type:x"} << 3 << 0 << 2 * 85 << "x";
        QTest::newRow("a character deleted")  << QStringList{"Ctrl+Home", "Down*9", "Right*2", "Delete"} << 9 << 2 << 1 << "";
        QTest::newRow("undone and redone")    << QStringList{"Ctrl+Home", "Down*2", "type:abc", "Ctrl+Z", "Ctrl+Y"} << 2 << 0 << 0 << "abc";
        QTest::newRow("undone")               << QStringList{"Ctrl+Home", "Down*2", "type:abc", "Ctrl+Z"} << 2 << 0 << 0 << "";
        QTest::newRow("at the end")           << QStringList{"Ctrl+End", "type:; end", "Return"} << 4096 << 0 << 0 << "; end\n";
        QTest::newRow("far down, by pages")   << QStringList{"Ctrl+End", "Up*100", "Home", "type:z"} << 3996 << 0 << 0 << "z";
        // clang-format on
    }
    void editsAreSavedWithTheLines() {
        QFETCH(QStringList, keys);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        const QString path = MakeBytes("edit.bin", 65536);
        QString expected = Bin2db({"-n", "16"}, path);
        LoadAs({"-n", "16"}, path);
        MemoKeys(keys);
        const qsizetype start = LineStartIn(expected, line);
        const qsizetype at = column >= 0 ? start + column : expected.indexOf('\n', start);
        expected.replace(at, removed, inserted);
        QCOMPARE(Text().size(), expected.size());

        ModalWatcher watcher;
        QFile::remove(dir_.filePath("edit.asm"));  // the dialog would ask before replacing it
        watcher.answer = dir_.filePath("edit.asm");
        form_->Action(orvant::menu::Command::Save)->trigger();
        QCOMPARE(watcher.messages, QStringList());
        QFile saved(dir_.filePath("edit.asm"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), expected.toUtf8());
    }

    void aFileThatReportsSizeZeroShowsItsContent() {
        QFile version("/proc/version");
        QVERIFY(version.open(QIODevice::ReadOnly));
        const QByteArray content = version.readAll();
        QVERIFY(!content.isEmpty());
        ModalWatcher watcher;
        Load(watcher, "4", "/proc/version");
        QCOMPARE(watcher.messages, QStringList());
        QCOMPARE(Text().count(u'\n'), (content.size() + 3) / 4);
        QVERIFY(Text().startsWith(QStringLiteral("\t\tdb\t $") +
                                  QString::number(static_cast<uchar>(content[0]), 16).toUpper()));
    }

    void loadWritesTheSyntaxChosenInTheList() {
        ModalWatcher watcher;
        form_->ComboBox1->setCurrentIndex(
            static_cast<int>(orvant::FindSyntax("ca65") - orvant::Syntaxes().data()));
        Load(watcher, "2", Make("three.bin", QByteArray("\x4D\x5A\x90", 3)));
        QCOMPARE(Text(), QStringLiteral("\t.byte $4D, $5A\n\t.byte $90\n"));
    }

    // For as long as the program runs, the dialog opens where the last file
    // was chosen.
    void theDialogOpensWhereTheLastFileWasChosen() {
        QVERIFY(QDir(dir_.path()).mkpath("pick"));
        ModalWatcher watcher;
        Load(watcher, "16", Make("pick/a.bin", "AB"));
        Load(watcher, "16", std::nullopt);
        QCOMPARE(watcher.fileDialogs, 2);
        QCOMPARE(watcher.directories.at(1), QDir(dir_.filePath("pick")).absolutePath());
    }

    // The choices made in one window are there in the next one made with
    // the same settings file, which a person could read: the syntax, the
    // options but the range, and the last folder. Edit1 starts at 16.
    void choicesOutliveTheWindow() {
        const QString file = dir_.filePath("config/Orvant/konverter.ini");
        orvant::QtChoiceStore store(file);
        QVERIFY(Reopen(&store));
        QApplication::setActiveWindow(form_.get());
        using orvant::menu::Command;
        Keys({"Alt+B", "S", "B"});
        QVERIFY(QFile::exists(file));  // kept at once, not when the window closes
        Keys({"Alt+B", "K"});
        Keys({"Alt+B", "T", "2"});
        Keys({"Alt+B", "B", "M"});
        Keys({"Alt+B", "E"});
        form_->ComboBox1->setCurrentIndex(static_cast<int>(orvant::FindSyntax("dasm") - orvant::Syntaxes().data()));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("syntax").toString(), "dasm");
        QVERIFY(QDir(dir_.path()).mkpath("kept"));
        {
            ModalWatcher watcher;
            watcher.range = QStringList{"data", "1", ""};
            Keys({"Alt+B", "C"});
            QTRY_COMPARE_WITH_TIMEOUT(watcher.rangeDialogs, 1, kPatience);
            Load(watcher, "3", Make("kept/two.bin", QByteArray("\x01\x02\x03", 3)));
            QCOMPARE(Text(), QStringLiteral("data\n\tdc.w %0000001000000011\t; $0000\ndata_end\ndata_size = 2\n"));
        }

        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value("syntax").toString(), "dasm");
        QCOMPARE(written.value("base").toString(), "bin");
        QCOMPARE(written.value("lowerCase").toString(), "true");
        QCOMPARE(written.value("width").toString(), "2");
        QCOMPARE(written.value("order").toString(), "big");
        QCOMPARE(written.value("offsets").toString(), "true");
        QCOMPARE(written.value("folder").toString(), QDir(dir_.filePath("kept")).absolutePath());

        form_.reset();
        orvant::QtChoiceStore again(file);
        QVERIFY(Reopen(&again));
        QCOMPARE(form_->ComboBox1->currentIndex(),
                 static_cast<int>(orvant::FindSyntax("dasm") - orvant::Syntaxes().data()));
        for (const Command checked : {Command::BaseBin, Command::LowerCase, Command::Width2, Command::OrderBig, Command::Offsets})
            QVERIFY(form_->Action(checked)->isChecked());
        QCOMPARE(form_->Edit1->text(), "16");
        QCOMPARE(form_->Logic().Options().range, orvant::RangeTexts{});
        ModalWatcher next;
        Load(next, "16", std::nullopt);
        QCOMPARE(next.fileDialogs, 1);
        QCOMPARE(next.directories.value(0), QDir(dir_.filePath("kept")).absolutePath());
    }

    // A settings file that cannot be read gives the defaults, and the next
    // choice writes a readable one in its place.
    void aDamagedSettingsFileGivesTheDefaults() {
        const QString file = Make("damaged.ini", QByteArray("\x00\xFF[General\nbase=bin=\x7F\nwidth=@Variant(\x00\x00\x00\x7F\n", 38));
        orvant::QtChoiceStore store(file);
        QVERIFY(Reopen(&store));
        QApplication::setActiveWindow(form_.get());
        using orvant::menu::Command;
        for (const Command checked : {Command::BaseHex, Command::Width1, Command::OrderLittle})
            QVERIFY(form_->Action(checked)->isChecked());
        QCOMPARE(form_->ComboBox1->currentIndex(), 0);
        Keys({"Alt+B", "S", "D"});
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("base").toString(), "dec");
    }

    // A long Load shows its progress with the file's name, in a dialog
    // over the window that lets it paint; Cancel there leaves Memo1 empty
    // and the window as it was. Shown here from the start, and cancelled
    // as soon as it shows.
    void aLongLoadShowsItsProgressAndCancelEmptiesTheArea() {
        QByteArray bytes(1 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 251);
        const QString path = Make("big.bin", bytes);
        // The file is read in steps of 64 KiB, each of which lets the
        // window paint once the dialog shows.
        QVERIFY(Reopen(nullptr, std::size_t{64} << 10));
        form_->Progress1->shownAfter = 0;

        // Notes the dialog and asks the window to paint as it shows; presses
        // Cancel then when told to. Both are taken at the next step.
        struct Watcher : QObject {
            bool cancel = false, modal = true, shown = false;
            QStringList labels;
            int paints = 0;  // the window's, while the dialog is shown
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && watched == FormMain->Client && shown)
                    ++paints;
                auto* const dialog = qobject_cast<QProgressDialog*>(watched);
                if (dialog && event->type() == QEvent::Hide)
                    shown = false;
                if (dialog && event->type() == QEvent::Show) {
                    shown = true;
                    labels << dialog->labelText();
                    modal = modal && dialog->isModal();
                    FormMain->Client->update();
                    if (cancel)
                        QMetaObject::invokeMethod(dialog, &QProgressDialog::cancel, Qt::QueuedConnection);
                }
                return false;
            }
        } progress;
        qApp->installEventFilter(&progress);
        ModalWatcher watcher;
        Load(watcher, "16", path);
        QCOMPARE(progress.labels, QStringList{"Bet\u00F6lt\u00E9s: big.bin"});
        QVERIFY(progress.modal);
        QVERIFY(progress.paints > 0);
        QCOMPARE(form_->Memo1->lineCount(), std::uint64_t{(1 << 20) / 16 + 1});
        QCOMPARE(form_->Memo1->lineText(form_->Memo1->lineCount() - 2),
                 QStringLiteral("\t\tdb\t $E1, $E8, $EF, $F6, $FD, $04, $0B, $12, $19, $20, $27, $2E, $35, $3C, $43, $4A"));
        QCOMPARE(form_->Memo1->position(), 0u);
        // Nothing to undo but what the user does next.
        QVERIFY(!form_->Memo1->isUndoAvailable());
        const QString first = form_->Memo1->lineText(0);
        QTest::keyClicks(form_->Memo1, "x");
        QCOMPARE(form_->Memo1->lineText(0), "x" + first);
        QVERIFY(form_->Memo1->isUndoAvailable());
        form_->Memo1->undo();
        QCOMPARE(form_->Memo1->lineText(0), first);
        QVERIFY(!form_->Memo1->isUndoAvailable());

        progress.cancel = true;
        progress.labels.clear();
        Load(watcher, "16", path);
        qApp->removeEventFilter(&progress);
        QCOMPARE(progress.labels.size(), 1);
        QCOMPARE(Text(), QString());
        QVERIFY(watcher.messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
        // The window goes on: the next Load shows its lines.
        Load(watcher, "2", Make("three.bin", QByteArray("\x4D\x5A\x90", 3)));
        QCOMPARE(Text(), QStringLiteral("\t\tdb\t $4D, $5A\n\t\tdb\t $90\n"));
    }

    void aSecondLoadReplacesTheFirst() {
        ModalWatcher watcher;
        Load(watcher, "16", Make("a.bin", "AB"));
        Load(watcher, "16", Make("b.bin", "C"));
        QCOMPARE(Text(), QStringLiteral("\t\tdb\t $43\n"));
    }

    void stopsWithAnEmptyAreaWhenThereIsNothingToShow_data() {
        QTest::addColumn<QString>("perLine");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("dialogs");
        // clang-format off
        QTest::newRow("zero bytes per line opens no dialog") << "0" << false << 0;
        QTest::newRow("00 is zero too") << "00" << false << 0;
        QTest::newRow("cancelled dialog") << "16" << true << 1;
        QTest::newRow("empty file") << "16" << false << 1;
        // clang-format on
    }
    void stopsWithAnEmptyAreaWhenThereIsNothingToShow() {
        QFETCH(QString, perLine);
        QFETCH(bool, cancel);
        QFETCH(int, dialogs);
        form_->Memo1->setPlainText("earlier output");
        ModalWatcher watcher;
        Load(watcher, perLine, cancel ? std::nullopt : std::optional(Make("empty.bin", "")));
        QCOMPARE(watcher.fileDialogs, dialogs);
        QCOMPARE(watcher.messages, QStringList());
        QCOMPARE(Text(), QString());
    }

    void failuresAreShownAndTheWindowGoesOn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("name that does not exist") << "missing.bin" << "No such file or directory";
        QTest::newRow("name that looks like markup") << "<b>x</b>.bin" << "No such file or directory";
        QTest::newRow("fifo") << "fifo" << "Not a regular file";
        QTest::newRow("directory") << "folder" << "Is a directory";
        QTest::newRow("locked by another process") << "locked.bin" << "The file is locked by another process";
        QTest::newRow("unreadable") << "secret.bin" << "Permission denied";
        // clang-format on
    }
    void failuresAreShownAndTheWindowGoesOn() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(name);
        int holder = -1;
        if (name == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (name == "locked.bin") {
            Make(name, "x");
            holder = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            QCOMPARE(::flock(holder, LOCK_EX), 0);
        } else if (name == "secret.bin") {
            if (::geteuid() == 0)
                QSKIP("running as root, which may read every file");
            Make(name, "x");
            QFile::setPermissions(path, {});
        }

        ModalWatcher watcher;
        if (name == "folder") {
            QVERIFY(QDir(dir_.path()).mkdir(name));
            watcher.confirmAsIs = true;
        }
        form_->Memo1->setPlainText("earlier output");
        Load(watcher, "16", path);
        watcher.confirmAsIs = false;
        if (holder >= 0)
            ::close(holder);
        QCOMPARE(watcher.messages, QStringList("Cannot open file \"" + path + "\". " + reason + "."));
        QCOMPARE(watcher.titles, QStringList(orvant::ApplicationTitle()));
        QCOMPARE(watcher.formats, QList<Qt::TextFormat>{Qt::PlainText});
        QCOMPARE(Text(), QString());

        Load(watcher, "16", Make("after.bin", "A"));
        QCOMPARE(Text(), QStringLiteral("\t\tdb\t $41\n"));
        QFile::remove(path);
        QDir(dir_.path()).rmdir(name);
    }

    void outOfMemoryIsAMessageNotACrash() {
        const QString path = Make("big.bin", QByteArray(16 << 20, '\x5A'));
        // Leave the process 8 MiB of address space beside what it maps: less
        // than the file, which the text area shows through its bytes.
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_AS, &saved), 0);
        long pages = 0;
        QFile statm("/proc/self/statm");
        QVERIFY(statm.open(QIODevice::ReadOnly));
        pages = statm.readAll().split(' ').first().toLong();
        struct rlimit lowered = saved;
        lowered.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (8u << 20);
        QCOMPARE(::setrlimit(RLIMIT_AS, &lowered), 0);

        ModalWatcher watcher;
        Load(watcher, "16", path);
        ::setrlimit(RLIMIT_AS, &saved);
        QCOMPARE(watcher.messages, QStringList("Out of memory."));
        QCOMPARE(Text(), QString());

        // With 256 MiB beside it, a space its text (90 M characters) would
        // never have fitted in, the file shows whole.
        lowered.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
        QCOMPARE(::setrlimit(RLIMIT_AS, &lowered), 0);
        Load(watcher, "16", path);
        form_->Memo1->moveToEnd();
        form_->Memo1->grab();  // painted at its end
        ::setrlimit(RLIMIT_AS, &saved);
        QCOMPARE(watcher.messages, QStringList("Out of memory."));
        QCOMPARE(form_->Memo1->lineCount(), std::uint64_t{(16 << 20) / 16 + 1});
        QCOMPARE(form_->Memo1->lineText(form_->Memo1->lineCount() - 2),
                 QStringLiteral("\t\tdb\t $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A, $5A"));
    }

    // The window against bin2db: the options set through the menu and the
    // range dialog as a person sets them, from the keyboard, Load,
    // and Memo1 holds exactly what bin2db writes for the same file and
    // options; or, where bin2db refuses them, the error box says what it
    // says, and Memo1 is empty. Every syntax meets every option.
    void writesWhatBin2dbWritesForTheSameOptions_data() {
        QTest::addColumn<QStringList>("args");
        for (const std::vector<std::string>& args : orvant::test::WindowOptionCases()) {
            QStringList list;
            for (const std::string& arg : args)
                list << QString::fromStdString(arg);
            QTest::newRow(qPrintable(list.join(' '))) << list;
        }
    }
    void writesWhatBin2dbWritesForTheSameOptions() {
        QFETCH(QStringList, args);
        const std::vector<std::uint8_t> input = orvant::test::WindowOptionInput();
        const QString path =
            Make("in.bin", QByteArray(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size())));

        QProcess bin2db;
        bin2db.start(BIN2DB_PATH, args + QStringList{path});
        QVERIFY(bin2db.waitForFinished(kPatience));
        const QString out = QString::fromLatin1(bin2db.readAllStandardOutput());
        QString err = QString::fromUtf8(bin2db.readAllStandardError());

        // The menu is opened with the keys, as a person does.
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get(), kPatience));
        QStringList range{"", "", "", "", ""};  // typed in the range dialog
        for (qsizetype i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            const auto choose = [&](QComboBox* list, int index) {
                list->setFocus();
                for (int k = 0; k < index; ++k)
                    QTest::keyClick(list, Qt::Key_Down);
                QCOMPARE(list->currentIndex(), index);
            };
            const auto type = [&](QLineEdit* field) {
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, args[++i]);
            };
            if (a == "--syntax")
                choose(form_->ComboBox1, static_cast<int>(orvant::FindSyntax(args[++i].toStdString()) -
                                                          orvant::Syntaxes().data()));
            else if (a == "--base")
                Keys({"Alt+B", "S", args[++i] == "hex" ? "H" : args[i] == "dec" ? "D" : "B"});
            else if (a == "-w")
                Keys({"Alt+B", "T", args[++i]});
            else if (a == "--big-endian")
                Keys({"Alt+B", "B", "M"});
            else if (a == "--little-endian")
                Keys({"Alt+B", "B", "A"});  // what bin2db writes when told no order
            else if (a == "--lower")
                Keys({"Alt+B", "K"});
            else if (a == "--offsets")
                Keys({"Alt+B", "E"});
            else if (a == "-n")
                type(form_->Edit1);
            else if (a == "--label")
                range[0] = args[++i];
            else if (a == "-s")
                range[1] = args[++i];
            else if (a == "-l")
                range[2] = args[++i];
            else if (a == "--section")
                range[3] = args[++i];
            else if (a == "--align")
                range[4] = args[++i];
            else if (a == "--export")
                Keys({"Alt+B", "X"});
            else if (a == "--nul")
                Keys({"Alt+B", "N"});
            else
                QFAIL(qPrintable("no control for " + a));
        }
        if (range != QStringList{"", "", "", "", ""}) {
            ModalWatcher typist;
            typist.range = range;
            Keys({"Alt+B", "C"});
            QCOMPARE(typist.rangeDialogs, 1);
            // A number refused at OK is what bin2db refuses.
            if (!typist.messages.isEmpty()) {
                QCOMPARE(bin2db.exitCode(), 2);
                QVERIFY(err.startsWith("bin2db: "));
                QCOMPARE(typist.messages, QStringList(QString::fromStdString(
                                              orvant::WithClosingPeriod(err.mid(8).section('\n', 0, 0).toStdString()))));
                return;
            }
        }
        ModalWatcher watcher;
        watcher.answer = path;
        form_->Memo1->setPlainText("earlier output");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        if (bin2db.exitCode() == 0) {
            QCOMPARE(watcher.messages, QStringList());
            QCOMPARE(Text(), out);
        } else {
            // "bin2db: MESSAGE", and for a usage error a line that points
            // at --help.
            QVERIFY(err.startsWith("bin2db: "));
            err = err.mid(8).section('\n', 0, 0);
            QCOMPARE(watcher.messages, QStringList(QString::fromStdString(orvant::WithClosingPeriod(err.toStdString()))));
            QCOMPARE(Text(), QString());
        }
    }

    // A file dropped anywhere on the window, the fields and Memo1 included,
    // loads with the choices the controls hold; two are refused.
    void droppedFilesLoadEachUnderItsName() {
        const QString path = Make("three.bin", QByteArray("\x4D\x5A\x90", 3));
        form_->Edit1->setText("2");
        form_->Action(orvant::menu::Command::LowerCase)->trigger();
        ModalWatcher watcher;
        const auto drop = [&](QWidget* target, const QList<QUrl>& urls) {
            // As file managers offer them: addresses, and the same as text.
            QMimeData data;
            data.setUrls(urls);
            data.setText(QUrl::toStringList(urls).join('\n'));
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
            QVERIFY(dropped.isAccepted());
        };
        // Memo1's drops arrive at the part that shows the text.
        for (QWidget* target : {form_->Memo1->viewport(), static_cast<QWidget*>(form_->Edit1),
                                static_cast<QWidget*>(form_->ComboBox1), static_cast<QWidget*>(form_.get())}) {
            form_->Memo1->setPlainText("earlier output");
            drop(target, {QUrl::fromLocalFile(path)});
            QCOMPARE(watcher.messages, QStringList());
            QCOMPARE(Text(), QStringLiteral("\t\tdb\t $4d, $5a\n\t\tdb\t $90\n"));
            QCOMPARE(form_->Edit1->text(), QStringLiteral("2"));  // not pasted as text
            QCOMPARE(Text().count("file:"), 0);
        }
        // Several at once: one text, each file under the label of its name,
        // as bin2db writes them (written out).
        const QString other = Make("other-1.bin", QByteArray("\x01", 1));
        drop(form_.get(), {QUrl::fromLocalFile(path), QUrl::fromLocalFile(other)});
        QCOMPARE(watcher.messages, QStringList());
        QCOMPARE(Text(), QStringLiteral("three_bin:\n\t\tdb\t $4d, $5a\n\t\tdb\t $90\nthree_bin_end:\n"
                                        "three_bin_size:\tequ\t3\nother_1_bin:\n\t\tdb\t $01\nother_1_bin_end:\n"
                                        "other_1_bin_size:\tequ\t1\n"));
        drop(form_.get(), {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        QCOMPARE(watcher.messages,
                 QStringList("'three.bin' and 'three.bin' would both define 'three_bin': rename one."));
        QCOMPARE(Text(), QString());
        drop(form_.get(), {QUrl::fromLocalFile(dir_.path())});
        QCOMPARE(watcher.messages.size(), 2);
        QCOMPARE(watcher.messages.last(), "Cannot open file \"" + dir_.path() + "\". Is a directory.");
        QCOMPARE(Text(), QString());
        QCOMPARE(watcher.fileDialogs, 0);
    }

    // Every text the window shows, in a fixed order: the controls, the
    // syntax list's first item, the menu bar's captions in order (a
    // separator's empty), the range dialog's title, captions and hints, a
    // long Load's progress, the text area's context menu (without the keys)
    // and the title of the toolkit's own file dialog.
    // A failed wait leaves the rest out.
    void ShownTexts(QStringList& texts) {
        texts = QStringList{form_->Label1->text(), form_->Button1->text(), form_->Label2->text(),
                            form_->ComboBox1->itemText(0)};
        const std::function<void(const QList<QAction*>&)> menu = [&](const QList<QAction*>& actions) {
            for (QAction* const action : actions) {
                texts << (action->isSeparator() ? QString() : action->text());
                if (action->menu())
                    menu(action->menu()->actions());
            }
        };
        menu(form_->menuBar()->actions());
        TFormRange* const range = form_->FormRange;
        texts << range->windowTitle();
        for (QLabel* const label : {range->Label6, range->Label7, range->Label8, range->Label9, range->Label10})
            texts << label->text();
        for (QLineEdit* const field : {range->Edit2, range->Edit3, range->Edit4, range->Edit5, range->Edit6})
            texts << field->placeholderText();
        texts << range->Button2->text() << range->Button3->text();

        form_->Progress1->shownAfter = 0;
        form_->Progress1->Step("a.bin", 0, 2);
        auto* const progress = form_->findChild<QProgressDialog*>();
        texts << (progress ? progress->labelText() : QStringLiteral("(no progress)"));
        const QPushButton* const cancel = progress ? progress->findChild<QPushButton*>() : nullptr;
        texts << (cancel ? cancel->text() : QStringLiteral("(no Cancel)"));
        form_->Progress1->Finish();

        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), form_->Memo1->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(form_->Memo1, &event);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), kPatience);
        auto* const popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* const action : popup->actions())
            texts << (action->isSeparator() ? QString() : action->text().section(u'\t', 0, 0));
        popup->close();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), kPatience);

        struct Titles : QObject {
            QStringList seen;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (auto* const dialog = qobject_cast<QFileDialog*>(watched); dialog && event->type() == QEvent::Show)
                    seen << dialog->windowTitle();
                return false;
            }
        } titles;
        qApp->installEventFilter(&titles);
        ModalWatcher watcher;
        Load(watcher, "16", std::nullopt);
        qApp->removeEventFilter(&titles);
        texts << titles.seen.value(0, QStringLiteral("(no file dialog)"));
    }
    QStringList ShownTexts() {
        QStringList texts;
        ShownTexts(texts);
        return texts;
    }

    // What the About box shows: its title and its text without the version.
    QStringList AboutTexts() {
        ModalWatcher watcher;
        form_->Action(orvant::menu::Command::About)->trigger();
        const QString text = watcher.messages.value(0);
        return {watcher.titles.value(0), text.left(text.lastIndexOf(u' ') + 1)};
    }

    // The language menu switches every text of the window, its dialogs and
    // its menus at once, the toolkit's own dialogs' included, and back to
    // exactly the Hungarian words; the choice outlives the window.
    void everyTextFollowsTheLanguage() {
        // clang-format off
        const QStringList hungarian{
            "Egy sorba \u00EDrand\u00F3 adatok:", "Bet\u00F6lt\u00E9s", "Form\u00E1tum:",
            "db \u2013 Z80, 8080: Pasmo, z80asm; sjasmplus soronk\u00E9nt legfeljebb 128 b\u00E1jtig",
            "&F\u00E1jl", "&Bet\u00F6lt\u00E9s...", "&Ment\u00E9s...", "", "&Kil\u00E9p\u00E9s",
            "S&zerkeszt\u00E9s", "Minden sor &m\u00E1sol\u00E1sa", "Min&d kijel\u00F6l\u00E9se", "",
            "A bin2db &parancs m\u00E1sol\u00E1sa",
            "&Be\u00E1ll\u00EDt\u00E1sok", "&Sz\u00E1mrendszer", "&hexadecim\u00E1lis", "&decim\u00E1lis",
            "&bin\u00E1ris", "&Kisbet\u0171s hexa", "\u00C9r&t\u00E9kek", "&1 b\u00E1jt", "&2 b\u00E1jt",
            "&4 b\u00E1jt", "&B\u00E1jtsorrend", "&alacsony b\u00E1jt el\u00F6l", "&magas b\u00E1jt el\u00F6l",
            "&Eltol\u00E1sok megjegyz\u00E9sben", "", "C\u00EDmk\u00E9k e&xport\u00E1l\u00E1sa",
            "&Nulla b\u00E1jt az adatok ut\u00E1n", "&C\u00EDmke, r\u00E9sz, elhelyez\u00E9s...",
            "&S\u00FAg\u00F3", "&N\u00E9vjegy", "Nyel&v / Language", "&magyar", "&English",
            "C\u00EDmke, r\u00E9sz, elhelyez\u00E9s",
            "&C\u00EDmke:", "Kez&det:", "&Hossz:", "&Szakasz:", "&Igaz\u00EDt\u00E1s:",
            "nincs", "a f\u00E1jl eleje", "a f\u00E1jl v\u00E9g\u00E9ig", "nincs", "nincs",
            "OK", "M\u00E9gse",
            "Bet\u00F6lt\u00E9s: a.bin", "M\u00E9gse",
            "&Visszavon\u00E1s", "&Ism\u00E9tl\u00E9s", "", "&Kiv\u00E1g\u00E1s", "&M\u00E1sol\u00E1s",
            "&Beilleszt\u00E9s", "&T\u00F6rl\u00E9s", "", "&Az \u00F6sszes kijel\u00F6l\u00E9se",
            "Megnyit\u00E1s",
        };
        const QStringList english{
            "Values per line:", "Load", "Format:",
            "db \u2013 Z80, 8080: Pasmo, z80asm; sjasmplus up to 128 bytes a line",
            "&File", "&Load...", "&Save...", "", "E&xit",
            "&Edit", "&Copy all lines", "Select &all", "", "Copy the bin2db co&mmand",
            "&Options", "Number &base", "&hexadecimal", "&decimal", "&binary", "&Lower-case hex",
            "&Values", "&1 byte", "&2 bytes", "&4 bytes", "Byte &order", "&low byte first", "&high byte first",
            "O&ffsets in comments", "", "E&xport labels", "&Zero byte after the data", "Label, &part, placement...",
            "&Help", "&About", "&Language / Nyelv", "&magyar", "&English",
            "Label, part, placement",
            "&Label:", "&Start:", "L&ength:", "Se&ction:", "&Alignment:",
            "none", "the file's start", "to the file's end", "none", "none",
            "OK", "Cancel",
            "Loading: a.bin", "Cancel",
            "&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "&Delete", "", "Select &all",
            "Open",
        };
        // clang-format on
        const QStringList hungarianAbout{"N\u00E9vjegy", "Orvant konverter\nVerzi\u00F3: "};
        const QStringList englishAbout{"About", "Orvant konverter\nVersion: "};
        const QString file = dir_.filePath("language/konverter.ini");
        using orvant::menu::Command;
        {
            orvant::QtChoiceStore store(file);
            QVERIFY(Reopen(&store));
            QApplication::setActiveWindow(form_.get());
            QCOMPARE(ShownTexts(), hungarian);
            QCOMPARE(AboutTexts(), hungarianAbout);
            QVERIFY(form_->Action(Command::LanguageHungarian)->isChecked());
            // Súgó, Nyelv / Language, English: by the keys, as a person does.
            Keys({"Alt+S", "V", "E"});
            QVERIFY(form_->Action(Command::LanguageEnglish)->isChecked());
            QVERIFY(!form_->Action(Command::LanguageHungarian)->isChecked());
            QCOMPARE(ShownTexts(), english);
            QCOMPARE(AboutTexts(), englishAbout);
            QCOMPARE(QSettings(file, QSettings::IniFormat).value("language").toString(), "en");
        }
        // The next run starts in English.
        form_.reset();
        {
            orvant::QtChoiceStore store(file);
            QVERIFY(Reopen(&store));
            QApplication::setActiveWindow(form_.get());
            QVERIFY(form_->Action(Command::LanguageEnglish)->isChecked());
            QCOMPARE(ShownTexts(), english);
            // Help, Language / Nyelv, magyar: back to every Hungarian word.
            Keys({"Alt+H", "L", "M"});
            QVERIFY(form_->Action(Command::LanguageHungarian)->isChecked());
            QCOMPARE(ShownTexts(), hungarian);
            QCOMPARE(AboutTexts(), hungarianAbout);
            QCOMPARE(QSettings(file, QSettings::IniFormat).value("language").toString(), "hu");
            // The labels are as wide as at the start in Hungarian again.
            QCOMPARE(form_->Label1->pos(), QPoint(104, 11));
            QVERIFY(!form_->Label1->geometry().intersects(form_->Edit1->geometry()));
        }
    }

    void errorBoxShowsTheMessageAsPlainTextWithAPeriodAfterALetter_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "Stream read error" << "Stream read error.";
        QTest::newRow("period already") << "Done." << "Done.";
        QTest::newRow("closing parenthesis") << "(x)" << "(x)";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("markup") << "<b>x</b> &amp;" << "<b>x</b> &amp;.";
        // clang-format on
    }
    void errorBoxShowsTheMessageAsPlainTextWithAPeriodAfterALetter() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ModalWatcher watcher;
        try {
            throw orvant::Exception(message.toStdString());
        } catch (...) {
            orvant::ShowCurrentException();
        }
        QCOMPARE(watcher.messages, QStringList(shown));
        QCOMPARE(watcher.formats, QList<Qt::TextFormat>{Qt::PlainText});
    }
};

QTEST_MAIN(FrmMainTest)
#include "FrmMainTest.moc"
