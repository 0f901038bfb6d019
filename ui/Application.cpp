#include "Application.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

#include "Exception.h"
#include "FormRules.h"

namespace orvant {

QString ApplicationTitle() {
    return QString::fromStdString(TitleFromProgramPath(QCoreApplication::applicationFilePath().toStdString()));
}

void ShowException(const QString& message) {
    const QString text = QString::fromStdString(WithClosingPeriod(message.toStdString()));
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void ShowCurrentException() noexcept {
    try {
        throw;
    } catch (const Exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (const std::bad_alloc&) {
        ShowException(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QString());
    }
}

}  // namespace orvant
