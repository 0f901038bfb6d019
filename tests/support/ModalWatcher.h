// Answers the modal dialogs that a command opens while it runs: the file
// dialogs with a scripted choice, the range dialog with scripted texts
// typed and OK pressed, and error boxes by noting their title and text and
// pressing OK. Whatever else turns up is closed, so that a test never
// hangs on it.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "ui/FrmRange.h"

class ModalWatcher {
public:
    // The file to choose in the next file dialogs; nullopt cancels them.
    std::optional<QString> answer;
    // Confirm the choice as it stands, without the dialog's own checks
    // (it would step into a folder rather than return it).
    bool confirmAsIs = false;

    // The label, start, length, section and alignment to type in the range
    // dialog (those left out are emptied); nullopt
    // cancels it. When the dialog refuses them, it is cancelled.
    std::optional<QStringList> range;

    int fileDialogs = 0;
    int rangeDialogs = 0;
    QStringList directories;  // the folder each file dialog opened in
    QStringList titles;
    QStringList messages;
    QList<Qt::TextFormat> formats;  // how each box took its text
    QList<QWidget*> owners;         // the window each box was placed over
    // Where the keys went once the range dialog's refusal was closed.
    QWidget* focusAfterRefusal = nullptr;
    int questions = 0;
    int others = 0;

    ModalWatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(2);
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // A long Load's progress goes on by itself.
        if (qobject_cast<QProgressDialog*>(modal))
            return;
        if (auto* form = qobject_cast<TFormRange*>(modal)) {
            if (rangeAnswering_)
                return;
            if (!range) {
                form->Button3->click();
                return;
            }
            ++rangeDialogs;
            QLineEdit* const fields[] = {form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6};
            for (int i = 0; i < 5; ++i) {
                fields[i]->setFocus();
                fields[i]->selectAll();
                if (range->value(i).isEmpty())
                    QTest::keyClick(fields[i], Qt::Key_Delete);
                else
                    QTest::keyClicks(fields[i], range->value(i));
            }
            // OK is the default button. Pressed from another event than this
            // poll's, so that polls go on and answer a refusal's error box,
            // which comes and goes before the key returns and leaves the
            // dialog open: then it is cancelled.
            rangeAnswering_ = true;
            QTimer::singleShot(0, form, [this, form] {
                QTest::keyClick(form->Edit4, Qt::Key_Return);
                if (form->isVisible()) {
                    focusAfterRefusal = QApplication::focusWidget();
                    form->Button3->click();
                }
                rangeAnswering_ = false;
            });
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++fileDialogs;
            directories << dialog->directory().absolutePath();
            if (answer) {
                dialog->selectFile(*answer);
                if (confirmAsIs)
                    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
                else
                    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
            } else {
                dialog->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A question, such as whether to replace a file, is answered
            // yes and counted; a message is noted.
            if (QAbstractButton* const yes = box->button(QMessageBox::Yes)) {
                ++questions;
                yes->click();
                return;
            }
            titles << box->windowTitle();
            messages << box->text();
            formats << box->textFormat();
            owners << box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        } else {
            ++others;
            modal->close();
        }
    }

    bool rangeAnswering_ = false;
    QTimer timer_;
};
