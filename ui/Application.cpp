#include "ui/Application.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include "form/FormRules.h"

namespace orvant {
namespace {

std::string ProgramPath() { return QCoreApplication::applicationFilePath().toStdString(); }

}  // namespace

QString ApplicationTitle() { return QString::fromStdString(TitleFromProgramPath(ProgramPath())); }

QWidget* OwnerWindow() {
    // The dialog that is open, else the window the user works in; with no
    // window manager to say which is active, the program's main window.
    if (QWidget* const modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* const active = QApplication::activeWindow())
        return active;
    for (QWidget* const widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

void ShowCurrentException() noexcept {
    try {
        const ErrorBox error = CurrentErrorBox(ProgramPath());
        // The box over the window it speaks for, and the keys back where
        // they were once it is closed.
        const QPointer<QWidget> focus = QApplication::focusWidget();
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(error.title),
                        QString::fromStdString(error.text), QMessageBox::Ok, OwnerWindow());
        // Messages name files, and a file name is never markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        if (focus && focus->isVisible()) {
            focus->activateWindow();
            focus->setFocus(Qt::OtherFocusReason);
        }
    } catch (...) {
        // Showing failed too: the program goes on without the box.
    }
}

}  // namespace orvant
