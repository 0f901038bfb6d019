#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A file-open dialog object that the form owns: Execute shows it modally
// over its owner and tells whether the user confirmed a name. A typed name
// is not checked for existence; opening it is the caller's business.
class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(QWidget* owner);

    bool Execute();

    // The full path of the confirmed file.
    [[nodiscard]] QString FileName() const { return fileName_; }

private:
    QWidget* owner_;
    QString fileName_;
};
