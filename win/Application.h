// The application-wide pieces the window relies on: its title and the
// display of errors that end an event handler.
#pragma once

#include <windows.h>

#include <string>

namespace orvant::win {

// The title of error boxes: the title rule applied to the program file.
std::string ApplicationTitle();

// The window error boxes belong to when none of the program's is active
// (the main window, while it exists; null for none).
void SetMainWindow(HWND hwnd) noexcept;

// The window a box is placed over and owned by: the program's active
// window, else the main window's last active popup (a dialog of it that is
// open), else the main window.
HWND OwnerWindow() noexcept;

// Shows the exception in flight in a modal error box with an OK button over
// OwnerWindow(), as CurrentErrorBox describes it; the keyboard focus goes
// back where it was. Call only inside a catch block. A failure to show the
// box is swallowed: it must not end the program.
void ShowCurrentException() noexcept;

// Runs an event handler so that an exception ends the handler, is shown,
// and never unwinds through the system's message dispatch.
template <class Handler>
void Guarded(Handler handler) noexcept {
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}

}  // namespace orvant::win
