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

// Shows the toolkit's own file dialog over `owner`, to open or to save
// (`mode`), in `folder` (empty: the current one), with `name` typed in;
// true and the chosen path in `chosen` when the user confirmed a name.
// "Any file" returns a typed name whether or not it exists: the toolkit's
// own dialog, because native ones insist on an existing file to open.
bool ShowFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const std::string& folder, const std::string& name,
                    QString& chosen) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    if (!folder.empty())
        dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(folder)));
    if (!name.empty())
        dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosen = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace

namespace orvant {

TOpenDialog::TOpenDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TOpenDialog::Execute(const std::string& folder) {
    return ShowFileDialog(owner_, QFileDialog::AcceptOpen, folder, {}, fileName_);
}

std::string TOpenDialog::FileName() const { return QFile::encodeName(fileName_).toStdString(); }

TSaveDialog::TSaveDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TSaveDialog::Execute(const std::string& folder, const std::string& name) {
    return ShowFileDialog(owner_, QFileDialog::AcceptSave, folder, name, fileName_);
}

std::string TSaveDialog::FileName() const { return QFile::encodeName(fileName_).toStdString(); }

}  // namespace orvant
