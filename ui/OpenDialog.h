#pragma once

#include <QObject>
#include <QString>

#include "form/Controls.h"

class QWidget;

namespace orvant {

// A file-open dialog object that the form owns: Execute shows it modally
// over its owner and tells whether the user confirmed a name. A typed name
// is not checked for existence; opening it is the caller's business.
class TOpenDialog : public QObject, public OpenFileDialog {
    Q_OBJECT

public:
    explicit TOpenDialog(QWidget* owner);

    bool Execute(const std::string& folder) override;

    // The full path of the confirmed file, as the file system spells it.
    [[nodiscard]] std::string FileName() const override;

private:
    QWidget* owner_;
    QString fileName_;
};

// The save dialog object that the form owns. It asks before an existing
// file is replaced.
class TSaveDialog : public QObject, public SaveFileDialog {
    Q_OBJECT

public:
    explicit TSaveDialog(QWidget* owner);

    bool Execute(const std::string& folder, const std::string& name) override;
    [[nodiscard]] std::string FileName() const override;

private:
    QWidget* owner_;
    QString fileName_;
};

}  // namespace orvant
