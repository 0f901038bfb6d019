// Drives the bytes-per-line field with real key events and checks text,
// caret and selection after each edit.
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include "../support/ModalWatcher.h"
#include "FrmMain.h"

class FilterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form_;

    // Runs one step of an edit script on Edit1:
    //   "type:TEXT"  types TEXT key by key
    //   "paste:TEXT" pastes TEXT from the clipboard with Ctrl+V
    //   "all"        selects everything with Ctrl+A
    //   "undo"       Ctrl+Z
    //   a key name   presses it: Backspace, Delete, Home, End, Left, Right
    //   "filter"     runs the filter on the field as it stands
    void Step(const QString& step) {
        QLineEdit* edit = form_->Edit1;
        static const QHash<QString, Qt::Key> keys{{"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
                                                  {"Home", Qt::Key_Home},           {"End", Qt::Key_End},
                                                  {"Left", Qt::Key_Left},           {"Right", Qt::Key_Right}};
        if (step.startsWith("type:")) {
            QTest::keyClicks(edit, step.mid(5));
        } else if (step.startsWith("paste:")) {
            QGuiApplication::clipboard()->setText(step.mid(6));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (step == "all") {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        } else if (step == "undo") {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        } else if (step == "filter") {
            form_->FilterNumericEdit(edit);
        } else if (keys.contains(step)) {
            QTest::keyClick(edit, keys.value(step));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    void init() {
        form_ = std::make_unique<TFormMain>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->Edit1->setFocus();
    }
    void cleanup() { form_.reset(); }

    void keepsOneToFourDigits_data() {
        QTest::addColumn<QString>("start");  // a clean text, set before the script
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<QString>("selected");

        // clang-format off
        QTest::newRow("letter after 16 is removed, caret at end") << "16" << 2 << QStringList{"type:a"} << "16" << 2 << "";
        QTest::newRow("letter before 16 is removed, caret at end") << "16" << 0 << QStringList{"type:a"} << "16" << 2 << "";
        QTest::newRow("digit in the middle keeps the caret after it") << "16" << 1 << QStringList{"type:5"} << "156" << 2 << "";
        QTest::newRow("delete all gives a selected 0") << "16" << 2 << QStringList{"all", "Backspace"} << "0" << 1 << "0";
        QTest::newRow("delete all then 5") << "16" << 2 << QStringList{"all", "Backspace", "type:5"} << "5" << 1 << "";
        QTest::newRow("10 with the 1 deleted selects the 0") << "10" << 1 << QStringList{"Backspace"} << "0" << 1 << "0";
        QTest::newRow("last digit deleted with Delete") << "7" << 0 << QStringList{"Delete"} << "0" << 1 << "0";
        QTest::newRow("Delete in the middle keeps the caret") << "123" << 1 << QStringList{"Delete"} << "13" << 1 << "";
        QTest::newRow("paste abcde gives 0, caret after it") << "16" << 2 << QStringList{"all", "paste:abcde"} << "0" << 1 << "";
        QTest::newRow("paste abcde then 5 gives 05") << "16" << 2 << QStringList{"all", "paste:abcde", "type:5"} << "05" << 2 << "";
        QTest::newRow("paste x0yz9 gives 0, caret after it") << "16" << 2 << QStringList{"all", "paste:x0yz9"} << "0" << 1 << "";
        QTest::newRow("leading zeros typed before 7 stay") << "7" << 0 << QStringList{"type:00"} << "007" << 2 << "";
        QTest::newRow("00 pasted stays") << "16" << 2 << QStringList{"all", "paste:00"} << "00" << 2 << "";
        QTest::newRow("fifth digit at the end is dropped") << "1234" << 4 << QStringList{"type:5"} << "1234" << 4 << "";
        QTest::newRow("9 after the 12 of 1234 gives 1293") << "1234" << 2 << QStringList{"type:9"} << "1293" << 4 << "";
        QTest::newRow("x after the 12 of 1234 gives 123") << "1234" << 2 << QStringList{"type:x"} << "123" << 3 << "";
        QTest::newRow("paste ab12345 gives 12") << "16" << 2 << QStringList{"all", "paste:ab12345"} << "12" << 2 << "";
        QTest::newRow("paste 12 3 gives 123") << "16" << 2 << QStringList{"all", "paste:12 3"} << "123" << 3 << "";
        QTest::newRow("signs, points and hex letters go") << "16" << 2 << QStringList{"all", "paste:-1.F"} << "1" << 1 << "";
        QTest::newRow("other scripts' digits go") << "16" << 2
            << QStringList{"all", QString("paste:1") + QChar(0x0663) + "2" + QChar(0xFF13)} << "12" << 2 << "";
        QTest::newRow("emoji among digits goes") << "16" << 2 << QStringList{"all", "paste:1\U0001F600" "2"} << "12" << 2 << "";
        QTest::newRow("cut never splits an emoji") << "16" << 2 << QStringList{"all", "paste:12\U0001F600" "34"} << "123" << 3 << "";
        QTest::newRow("clean text: filter moves nothing") << "16" << 1 << QStringList{"filter"} << "16" << 1 << "";
        QTest::newRow("undo after a removed letter") << "16" << 2 << QStringList{"type:a", "undo"} << "16" << 2 << "";
        QTest::newRow("undo after a cut") << "1234" << 4 << QStringList{"type:5", "undo", "undo"} << "1234" << 4 << "";
        QTest::newRow("undo after delete all") << "16" << 2 << QStringList{"all", "Backspace", "undo"} << "0" << 1 << "0";
        // clang-format on
    }
    void keepsOneToFourDigits() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QStringList, script);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        QFETCH(QString, selected);

        QLineEdit* edit = form_->Edit1;
        edit->setText(start);
        edit->setCursorPosition(caret);
        static const QRegularExpression accepted("^[0-9]{1,4}$");
        for (const QString& step : script) {
            Step(step);
            QVERIFY2(accepted.match(edit->text()).hasMatch(), qPrintable(step + " left " + edit->text()));
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), caretAfter);
        QCOMPARE(edit->selectedText(), selected);
    }

    void filtersTheFieldItIsGiven() {
        QLineEdit other;
        other.setText("a1b2");
        form_->FilterNumericEdit(&other);
        QCOMPARE(other.text(), QStringLiteral("12"));
        QCOMPARE(form_->Edit1->text(), QStringLiteral("16"));
    }

    void loadWithZeroFieldOpensNoDialog() {
        form_->Memo1->setPlainText("earlier output");
        // A typed 0 replaces the whole field and is selected; End keeps it.
        form_->Edit1->selectAll();
        QTest::keyClicks(form_->Edit1, "0");
        QTest::keyClick(form_->Edit1, Qt::Key_End);
        QTest::keyClicks(form_->Edit1, "0");
        QCOMPARE(form_->Edit1->text(), QStringLiteral("00"));
        ModalWatcher watcher;
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(watcher.fileDialogs, 0);
        QCOMPARE(watcher.messages, QStringList());
        QCOMPARE(form_->Memo1->toPlainText(), QString());
    }
};

QTEST_MAIN(FilterTest)
#include "FilterTest.moc"
