#include "ui/OpenDialog.h"

#include <QAbstractFileIconProvider>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace {

// Icons and type names from the name alone. The toolkit's own provider
// reads the start of every file it lists to guess its type, and that read
// blocks for ever on files such as /proc/kmsg or a FIFO: the dialog would
// hang in such a folder.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override {
        return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir())
            return QStringLiteral("Folder");
        return info.suffix().isEmpty() ? QStringLiteral("File") : info.suffix().toUpper() + QStringLiteral(" File");
    }
};

}  // namespace

namespace orvant {

TOpenDialog::TOpenDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TOpenDialog::Execute() {
    QFileDialog dialog(owner_);
    // "Any file" returns a typed name whether or not it exists. The toolkit's
    // own dialog is used because native ones insist on an existing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    // Where the last file was chosen, for as long as the program runs.
    if (!fileName_.isEmpty())
        dialog.setDirectory(QFileInfo(fileName_).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

std::string TOpenDialog::FileName() const { return QFile::encodeName(fileName_).toStdString(); }

TSaveDialog::TSaveDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TSaveDialog::Execute(const std::string& folder, const std::string& name) {
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    if (!folder.empty())
        dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(folder)));
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

std::string TSaveDialog::FileName() const { return QFile::encodeName(fileName_).toStdString(); }

}  // namespace orvant
