// The main window: the Load button, the bytes-per-line field and the text
// area that receives the db lines.
#pragma once

#include <string>

#include <QWidget>

#include <array>
#include <memory>

#include "form/FormMain.h"
#include "form/Layout.h"
#include "ui/QtControls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvant {
class TOpenDialog;
}

// The names follow the form designer's convention on purpose, and are kept
// so: the form class `TFormMain`, components named by kind and number
// (`Button1`, `Edit1`, `Memo1`), handlers named component plus event
// (`Button1Click`, `Edit1Change`) that take a `Sender` they may not use.
// Please do not tidy them away.
class TFormMain : public QWidget {
    Q_OBJECT

public:
    // Builds the window and its components from the layout, hidden.
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The components, owned by the form.
    orvant::TOpenDialog* OpenDialog1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    // The Load command: empties Memo1, reads the bytes per line from Edit1,
    // asks for a file and shows its bytes as db lines.
    void Button1Click(QObject* Sender);

    void Edit1Change(QObject* Sender);

    // Loads `path` as Load loads the dialog's file, with the count and the
    // syntax the controls hold: for a file named on the command line.
    // Throws Exception with the message to show.
    void OpenFile(const std::string& path);

    // Keeps `Edit` to one to four decimal digits, never empty.
    void FilterNumericEdit(QLineEdit* Edit);

    // The component that a row of the layout describes.
    [[nodiscard]] QWidget* Component(orvant::layout::Control control) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Bind(orvant::layout::Control control, QWidget* widget);

    // The components, by their Control.
    std::array<QWidget*, orvant::layout::kControls.size()> components_{};
    std::unique_ptr<orvant::QtEditField> edit1Field_;
    std::unique_ptr<orvant::QtTextArea> memo1Area_;
    std::unique_ptr<orvant::QtChoiceList> comboBox1List_;
    std::unique_ptr<orvant::FormMainLogic> logic_;
};

// The one main window, from its creation to the end of the program.
extern TFormMain* FormMain;
