#include "ui/Settings.h"

#include <QSettings>

namespace orvant {

QtChoiceStore::QtChoiceStore()
    : fileName_(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvant"),
                          QStringLiteral("konverter"))
                    .fileName()) {}

ChoiceStore::Values QtChoiceStore::Read(const std::vector<std::string>& names) const {
    // Whatever the file holds: a damaged file gives what could be read of
    // it, and the window takes only the texts it knows.
    const QSettings settings(fileName_, QSettings::IniFormat);
    Values values;
    for (const std::string& name : names) {
        const QString key = QString::fromStdString(name);
        if (settings.contains(key))
            values.emplace_back(name, settings.value(key).toString().toStdString());
    }
    return values;
}

void QtChoiceStore::Write(const Values& values) {
    QSettings settings(fileName_, QSettings::IniFormat);
    for (const auto& [name, value] : values)
        settings.setValue(QString::fromStdString(name), QString::fromStdString(value));
    settings.sync();  // now, not when the program ends: it may not end well
}

}  // namespace orvant
