#include "ui/Application.h"

#include <QApplication>
#include <QMessageBox>

#include "form/FormRules.h"

namespace orvant {
namespace {

std::string ProgramPath() { return QCoreApplication::applicationFilePath().toStdString(); }

}  // namespace

QString ApplicationTitle() { return QString::fromStdString(TitleFromProgramPath(ProgramPath())); }

void ShowCurrentException() noexcept {
    try {
        const ErrorBox error = CurrentErrorBox(ProgramPath());
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(error.title),
                        QString::fromStdString(error.text), QMessageBox::Ok, QApplication::activeWindow());
        // Messages name files, and a file name is never markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } catch (...) {
        // Showing failed too: the program goes on without the box.
    }
}

}  // namespace orvant
