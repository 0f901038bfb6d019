// A long Load's progress in a dialog of the window's, with a Cancel button.
#pragma once

#include <memory>

#include "form/Controls.h"
#include "form/Texts.h"

class QProgressDialog;
class QWidget;

namespace orvant {

class QtProgress : public ProgressView {
public:
    explicit QtProgress(QWidget* owner);
    ~QtProgress() override;

    // How long the work goes on before the dialog shows, in milliseconds.
    int shownAfter = 500;
    // The language of the dialog's words, as it is next shown.
    Language language = Language::Hungarian;

    // The dialog shows itself once the work has gone on for `shownAfter`
    // and looks like it will go on for longer; it is window-modal, and
    // while it is shown each step lets the window paint.
    bool Step(const std::string& what, std::uint64_t done, std::uint64_t total) override;
    void Finish() override;

private:
    QWidget* owner_;
    std::unique_ptr<QProgressDialog> dialog_;
    int value_ = -1;
    bool arrow_ = false;  // the arrow pushed over the wait cursor
};

}  // namespace orvant
