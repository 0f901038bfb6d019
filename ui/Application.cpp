#include "Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <new>

#include "Exception.h"

namespace orvant {

QString TitleFromProgramPath(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromProgramPath(QCoreApplication::applicationFilePath()); }

void ShowException(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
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
