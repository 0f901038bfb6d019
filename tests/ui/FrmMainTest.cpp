// Drives the real main window on the offscreen platform.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QProcess>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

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

private slots:
    void init() {
        form_ = std::make_unique<TFormMain>();
        FormMain = form_.get();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kPatience));
    }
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
        QCOMPARE(form_->size(), QSize(layout::kClientWidth, layout::kClientHeight));
        for (const layout::ControlRow& row : layout::kControls) {
            QWidget* const widget = form_->Component(row.id);
            QVERIFY(widget);
            const QRect place = rect(row.place);
            const QString caption = QString::fromUtf8(row.caption);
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
                    QCOMPARE(qobject_cast<QPlainTextEdit*>(widget)->toPlainText(), caption);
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
                case layout::Kind::CheckBox: {
                    // Boxes grow to their text, as labels do.
                    const auto* box = qobject_cast<QCheckBox*>(widget);
                    QVERIFY(box);
                    QCOMPARE(box->pos(), place.topLeft());
                    QVERIFY(box->width() >= place.width());
                    QCOMPARE(box->text(), caption);
                    QVERIFY(!box->isChecked());
                    break;
                }
            }
            if (row.buddy)
                QCOMPARE(qobject_cast<QLabel*>(widget)->buddy(), form_->Component(*row.buddy));
            if (row.hint)
                QCOMPARE(qobject_cast<QLineEdit*>(widget)->placeholderText(), QString::fromUtf8(row.hint));
        }
        // The rows of options do not run into each other or past the window.
        for (const layout::ControlRow& a : layout::kControls)
            for (const layout::ControlRow& b : layout::kControls)
                if (a.id != b.id && a.id != layout::Control::Memo1 && b.id != layout::Control::Memo1)
                    QVERIFY2(!form_->Component(a.id)->geometry().intersects(form_->Component(b.id)->geometry()),
                             qPrintable(QString("controls %1 and %2 overlap").arg(int(a.id)).arg(int(b.id))));
        for (const layout::ControlRow& row : layout::kControls)
            QVERIFY(form_->rect().contains(form_->Component(row.id)->geometry()));
        QCOMPARE(form_->ComboBox1->count(), static_cast<int>(orvant::Syntaxes().size()));
        QCOMPARE(form_->ComboBox1->currentIndex(), 0);
        QVERIFY(form_->ComboBox1->currentText().startsWith(QStringLiteral("db ")));
        QVERIFY(!form_->ComboBox1->isEditable());
        QVERIFY(form_->Edit1->maxLength() > 32767);
        QCOMPARE(form_->font().family(), QString::fromUtf8(layout::kFontName));
        QCOMPARE(form_->font().pointSize(), layout::kFontPoints);

        QPlainTextEdit* memo = form_->Memo1;
        QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(!memo->isReadOnly());
        QVERIFY(memo->tabChangesFocus());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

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
        QCOMPARE(nextTabStop(form_->ComboBox1), static_cast<QWidget*>(form_->ComboBox2));
        QCOMPARE(nextTabStop(form_->CheckBox2), static_cast<QWidget*>(form_->Button1));
        for (std::size_t i = 0; i < layout::kTabOrder.size(); ++i)
            QCOMPARE(nextTabStop(form_->Component(layout::kTabOrder[i])),
                     form_->Component(layout::kTabOrder[(i + 1) % layout::kTabOrder.size()]));
    }

    // Memo1 follows every edge, the options the bottom one; the top row
    // stays put.
    void resizingStretchesOnlyTheTextArea() {
        form_->resize(900, 600);
        QTRY_COMPARE_WITH_TIMEOUT(form_->Memo1->geometry(), QRect(8, 56, 900 - 8 - 10, 600 - 56 - 67), kPatience);
        QCOMPARE(form_->Button1->geometry(), QRect(8, 8, 75, 25));
        QCOMPARE(form_->Edit1->geometry(), QRect(231, 8, 58, 21));
        QCOMPARE(form_->Label1->pos(), QPoint(104, 11));
        QCOMPARE(form_->ComboBox1->geometry(), QRect(355, 8, 270, 21));
        QCOMPARE(form_->ComboBox2->geometry(), QRect(86, 321 + 220, 100, 21));
        QCOMPARE(form_->Label6->pos(), QPoint(8, 351 + 220));
        QCOMPARE(form_->Edit4->geometry(), QRect(361, 348 + 220, 80, 21));
        form_->resize(635, 380);
        QTRY_COMPARE_WITH_TIMEOUT(form_->Memo1->geometry(), QRect(8, 56, 617, 257), kPatience);
        QCOMPARE(form_->CheckBox2->pos(), QPoint(455, 349));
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
        QCOMPARE(form_->Memo1->document()->blockCount(), 2);  // the line and the empty one after its break
        QVERIFY(form_->Memo1->document()->firstBlock().layout()->lineCount() > 1);
        QCOMPARE(Text().count(u'\n'), 1);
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
        // Leave the process 256 MiB of address space beside what it maps.
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_AS, &saved), 0);
        long pages = 0;
        QFile statm("/proc/self/statm");
        QVERIFY(statm.open(QIODevice::ReadOnly));
        pages = statm.readAll().split(' ').first().toLong();
        struct rlimit lowered = saved;
        lowered.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
        QCOMPARE(::setrlimit(RLIMIT_AS, &lowered), 0);

        ModalWatcher watcher;
        Load(watcher, "16", path);
        ::setrlimit(RLIMIT_AS, &saved);
        QCOMPARE(watcher.messages, QStringList("Out of memory."));
        QCOMPARE(Text(), QString());
    }

    // The window against bin2db: the options set through the controls as a
    // person sets them (typed, ticked, chosen with the arrow keys), Load,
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
                choose(form_->ComboBox2, static_cast<int>(QStringList{"hex", "dec", "bin"}.indexOf(args[++i])));
            else if (a == "-w")
                choose(form_->ComboBox3, static_cast<int>(QStringList{"1", "2", "4"}.indexOf(args[++i])));
            else if (a == "--big-endian")
                choose(form_->ComboBox4, 1);
            else if (a == "--little-endian")
                choose(form_->ComboBox4, 0);  // what bin2db writes when told no order
            else if (a == "--lower")
                QTest::mouseClick(form_->CheckBox1, Qt::LeftButton);
            else if (a == "--offsets")
                QTest::mouseClick(form_->CheckBox2, Qt::LeftButton);
            else if (a == "-n")
                type(form_->Edit1);
            else if (a == "--label")
                type(form_->Edit2);
            else if (a == "-s")
                type(form_->Edit3);
            else if (a == "-l")
                type(form_->Edit4);
            else
                QFAIL(qPrintable("no control for " + a));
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
    void aDroppedFileLoadsAndTwoAreRefused() {
        const QString path = Make("three.bin", QByteArray("\x4D\x5A\x90", 3));
        form_->Edit1->setText("2");
        QTest::mouseClick(form_->CheckBox1, Qt::LeftButton);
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
        for (QWidget* target : {form_->Memo1->viewport(), static_cast<QWidget*>(form_->Edit2),
                                static_cast<QWidget*>(form_->ComboBox1), static_cast<QWidget*>(form_.get())}) {
            form_->Memo1->setPlainText("earlier output");
            drop(target, {QUrl::fromLocalFile(path)});
            QCOMPARE(watcher.messages, QStringList());
            QCOMPARE(Text(), QStringLiteral("\t\tdb\t $4d, $5a\n\t\tdb\t $90\n"));
            QCOMPARE(form_->Edit2->text(), QString());  // not pasted as text
            QCOMPARE(Text().count("file:"), 0);
        }
        drop(form_.get(), {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        QCOMPARE(watcher.messages, QStringList("Only one file can be loaded at a time, and 2 were dropped."));
        QCOMPARE(Text(), QStringLiteral("\t\tdb\t $4d, $5a\n\t\tdb\t $90\n"));
        drop(form_.get(), {QUrl::fromLocalFile(dir_.path())});
        QCOMPARE(watcher.messages.size(), 2);
        QCOMPARE(watcher.messages.last(), "Cannot open file \"" + dir_.path() + "\". Is a directory.");
        QCOMPARE(Text(), QString());
        QCOMPARE(watcher.fileDialogs, 0);
    }

    // Each label's access key takes the focus to its control; a box's
    // ticks it.
    void accessKeysReachTheOptions() {
        // Without a window manager (Xvfb), the window asks for the keyboard
        // itself.
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get(), kPatience));
        const struct {
            Qt::Key key;
            QWidget* control;
        } keys[] = {{Qt::Key_S, form_->ComboBox2}, {Qt::Key_T, form_->ComboBox3}, {Qt::Key_B, form_->ComboBox4},
                    {Qt::Key_C, form_->Edit2},     {Qt::Key_D, form_->Edit3},     {Qt::Key_H, form_->Edit4},
                    {Qt::Key_K, form_->CheckBox1}, {Qt::Key_E, form_->CheckBox2}};
        for (const auto& k : keys) {
            form_->Button1->setFocus();
            QTest::keyClick(form_.get(), k.key, Qt::AltModifier);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), k.control, kPatience);
        }
        QTRY_VERIFY_WITH_TIMEOUT(form_->CheckBox1->isChecked(), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(form_->CheckBox2->isChecked(), kPatience);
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
