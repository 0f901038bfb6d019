// The main window: the Load button, the bytes-per-line field, the syntax
// and the text area that receives the lines, under a menu bar with the
// commands and the writing options. A file dropped on it is loaded.
#pragma once

#include <string>
#include <vector>

#include <QMainWindow>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "form/FormMain.h"
#include "form/Layout.h"
#include "form/Menu.h"
#include "ui/Progress.h"
#include "ui/QtControls.h"
#include "ui/TextAreaWidget.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormRange;

namespace orvant {
class TOpenDialog;
class TSaveDialog;
}

// The names follow the form designer's convention on purpose, and are kept
// so: the form class `TFormMain`, components named by kind and number
// (`Button1`, `Edit1`, `Memo1`), handlers named component plus event
// (`Button1Click`, `Edit1Change`) that take a `Sender` they may not use.
// Please do not tidy them away.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window, its menu bar and its components from the layout
    // and the menu table, hidden.
    // The choices are kept in `choices` when given, and taken from it now.
    // A Load's progress steps after each `readStep` bytes read, when given
    // (else the form logic's own step).
    explicit TFormMain(QWidget* parent = nullptr, orvant::ChoiceStore* choices = nullptr,
                       std::optional<std::size_t> readStep = std::nullopt);
    ~TFormMain() override;

    // The components, owned by the form. Client is the client area, below
    // the menu bar: the layout's places are in it.
    QWidget* Client = nullptr;
    orvant::TOpenDialog* OpenDialog1 = nullptr;
    orvant::TSaveDialog* SaveDialog1 = nullptr;
    TFormRange* FormRange = nullptr;
    std::unique_ptr<orvant::QtProgress> Progress1;  // a long Load's
    QPushButton* Button1 = nullptr;
    orvant::TextAreaWidget* Memo1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    // The Load command: empties Memo1, reads the bytes per line from Edit1
    // and the other choices from the syntax list and the menu, asks for a
    // file and shows its bytes as lines of those choices.
    void Button1Click(QObject* Sender);

    void Edit1Change(QObject* Sender);

    // Another syntax chosen: kept for the next run.
    void ComboBox1Change(QObject* Sender);

    // Loads `path` as Load loads the dialog's file, with the choices the
    // controls hold: for a file named on the command line. Throws Exception
    // with the message to show.
    void OpenFile(const std::string& path);

    // Files dropped on the window, by their paths: one is loaded as
    // OpenFile loads it; more is refused. Throws Exception.
    void FormDragDrop(const std::vector<std::string>& paths);

    // Keeps `Edit` to one to four decimal digits, never empty.
    void FilterNumericEdit(QLineEdit* Edit);

    // A menu item chosen: Exit and About here, the rest in the form logic.
    // The options' items then show what the logic holds.
    void MenuClick(orvant::menu::Command command);

    // The component that a row of the layout describes.
    [[nodiscard]] QWidget* Component(orvant::layout::Control control) const;
    // The menu item of `command`.
    [[nodiscard]] QAction* Action(orvant::menu::Command command) const;
    // The form logic, which holds the writing options.
    [[nodiscard]] orvant::FormMainLogic& Logic() const { return *logic_; }

protected:
    // Files dragged over any part of the window, the fields included, are
    // the window's: they are loaded, not pasted as text.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Bind(orvant::layout::Control control, QWidget* widget);
    void BuildMenuBar();
    // Places the components for the client area's size.
    void PlaceControls();
    // Shows each option item ticked as the logic holds it.
    void ShowOptions();
    // Takes the event when it carries files: true when it did.
    bool TakeFiles(QEvent* event);

    // The components, by their Control.
    std::array<QWidget*, orvant::layout::kControls.size()> components_{};
    // The menu items by command, in the menu table's order.
    std::vector<std::pair<orvant::menu::Command, QAction*>> actions_;
    // What the form logic sees of the components.
    struct Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<orvant::FormMainLogic> logic_;
};

// The one main window, from its creation to the end of the program.
extern TFormMain* FormMain;
