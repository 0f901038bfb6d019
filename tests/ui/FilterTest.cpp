// Drives the bytes-per-line field with real key events and checks text,
// caret and selection after each edit.
#include <QClipboard>
#include <QLineEdit>
#include "ui/TextAreaWidget.h"
#include <QRegularExpression>
#include <QtTest>

#include "support/FilterCases.h"
#include "support/ModalWatcher.h"
#include "support/Patience.h"
#include "ui/FrmMain.h"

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
        QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kPatience));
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

        for (const orvant::test::FilterCase& c : orvant::test::FilterCases()) {
            QStringList script;
            for (const std::string_view step : c.steps)
                script << QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size()));
            QTest::newRow(c.name) << QString::fromUtf8(c.start) << c.caret << script << QString::fromUtf8(c.text)
                                  << c.caretAfter << QString::fromUtf8(c.selected);
        }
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
