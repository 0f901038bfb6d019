// The application-wide pieces the window relies on: its title and the
// display of errors that end an event handler.
#pragma once

#include <QString>

#include <utility>

class QWidget;

namespace orvant {

// The title of error boxes: TitleFromProgramPath of the running program.
QString ApplicationTitle();

// Shows the exception in flight in a modal error box with an OK button, as
// CurrentErrorBox describes it. Call only inside a catch block. A failure to
// show the box is swallowed: it must not end the program.
// The box is owned by the open dialog, else the active window, else the
// main window, and placed over it; the focus goes back where it was.
void ShowCurrentException() noexcept;

// The window an error box or a dialog of the program is to be placed over.
QWidget* OwnerWindow();

// Wraps an event handler so that an exception ends the handler, is shown,
// and never unwinds through the toolkit's event dispatch.
template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (...) {
            ShowCurrentException();
        }
    };
}

}  // namespace orvant
