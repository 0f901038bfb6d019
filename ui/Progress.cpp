#include "ui/Progress.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>

#include "form/Layout.h"

namespace orvant {

QtProgress::QtProgress(QWidget* owner) : owner_(owner) {}

QtProgress::~QtProgress() { Finish(); }

bool QtProgress::Step(const std::string& what, std::uint64_t done, std::uint64_t total) {
    constexpr int kSteps = 1000;
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(owner_);
        dialog_->setWindowTitle(QString::fromUtf8(layout::kCaption));
        dialog_->setLabelText(QString::fromUtf8(texts::kLoading.In(language)) +
                              QFile::decodeName(QByteArray::fromStdString(what)));
        dialog_->setCancelButtonText(QString::fromUtf8(texts::kCancel.In(language)));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setRange(0, kSteps);
        dialog_->setMinimumDuration(shownAfter);
        dialog_->setValue(0);  // its clock starts here
    }
    // At most a thousand steps, however many pieces: once shown, each one
    // lets the window paint.
    const int value = total == 0 ? kSteps : static_cast<int>(done * kSteps / total);
    if (value != value_) {
        value_ = value;
        dialog_->setValue(value);
    }
    // The wait cursor is the window's; over the dialog, Cancel can be
    // pressed.
    if (dialog_->isVisible() && !arrow_) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        arrow_ = true;
    }
    return !dialog_->wasCanceled();
}

void QtProgress::Finish() {
    if (arrow_)
        QApplication::restoreOverrideCursor();
    arrow_ = false;
    dialog_.reset();
    value_ = -1;
}

}  // namespace orvant
