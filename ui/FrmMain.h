// The main window: the Load button, the bytes-per-line field, the syntax,
// the text area that receives the lines and, below it, the writing options.
// A file dropped on it is loaded.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include <array>
#include <memory>

#include "form/FormMain.h"
#include "form/Layout.h"
#include "ui/QtControls.h"

class QCheckBox;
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
    // The writing options: base, lower case, width, byte order; label,
    // start, length, offset comments; and the labels that name them.
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

    // The Load command: empties Memo1, reads the bytes per line from Edit1
    // and the other choices from their controls, asks for a file and shows
    // its bytes as lines of those choices.
    void Button1Click(QObject* Sender);

    void Edit1Change(QObject* Sender);

    // Loads `path` as Load loads the dialog's file, with the choices the
    // controls hold: for a file named on the command line. Throws Exception
    // with the message to show.
    void OpenFile(const std::string& path);

    // Files dropped on the window, by their paths: one is loaded as
    // OpenFile loads it; more is refused. Throws Exception.
    void FormDragDrop(const std::vector<std::string>& paths);

    // Keeps `Edit` to one to four decimal digits, never empty.
    void FilterNumericEdit(QLineEdit* Edit);

    // The component that a row of the layout describes.
    [[nodiscard]] QWidget* Component(orvant::layout::Control control) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Files dragged over any part of the window, the fields included, are
    // the window's: they are loaded, not pasted as text.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Bind(orvant::layout::Control control, QWidget* widget);
    // Takes the event when it carries files: true when it did.
    bool TakeFiles(QEvent* event);

    // The components, by their Control.
    std::array<QWidget*, orvant::layout::kControls.size()> components_{};
    // What the form logic sees of the components.
    struct Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<orvant::FormMainLogic> logic_;
};

// The one main window, from its creation to the end of the program.
extern TFormMain* FormMain;
