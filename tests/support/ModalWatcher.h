// Answers the modal dialogs that a command opens while it runs: the file
// dialog with a scripted choice, and error boxes by noting their title and
// text and pressing OK. Whatever else turns up is closed, so that a test
// never hangs on it.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <optional>

class ModalWatcher {
public:
    // The file to choose in the next file dialogs; nullopt cancels them.
    std::optional<QString> answer;
    // Confirm the choice as it stands, without the dialog's own checks
    // (it would step into a folder rather than return it).
    bool confirmAsIs = false;

    int fileDialogs = 0;
    QStringList directories;  // the folder each file dialog opened in
    QStringList titles;
    QStringList messages;
    QList<Qt::TextFormat> formats;  // how each box took its text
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
            titles << box->windowTitle();
            messages << box->text();
            formats << box->textFormat();
            box->button(QMessageBox::Ok)->click();
        } else {
            ++others;
            modal->close();
        }
    }

    QTimer timer_;
};
