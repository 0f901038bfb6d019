// The window's kept choices in a settings file of the user's: Qt's INI
// format, in the user's configuration folder unless told another file.
#pragma once

#include <QString>

#include "form/Controls.h"

namespace orvant {

class QtChoiceStore : public ChoiceStore {
public:
    // The user's file: "Orvant/konverter.ini" in the configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config).
    QtChoiceStore();
    explicit QtChoiceStore(QString fileName) : fileName_(std::move(fileName)) {}

    [[nodiscard]] Values Read(const std::vector<std::string>& names) const override;
    // Writes the whole file anew, through a temporary file that replaces it
    // once written; a file that could not be read is replaced too.
    void Write(const Values& values) override;

    [[nodiscard]] const QString& FileName() const noexcept { return fileName_; }

private:
    QString fileName_;
};

}  // namespace orvant
