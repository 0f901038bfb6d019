// The application-wide pieces the window relies on: its title and the
// display of errors that end an event handler.
#pragma once

#include <windows.h>

#include <string>

namespace orvant::win {

// The title of error boxes: the title rule applied to the program file.
std::string ApplicationTitle();

// Shows the exception in flight in a modal error box with an OK button over
// the active window, as CurrentErrorBox describes it. Call only inside a
// catch block. A failure to show the box is swallowed: it must not end the
// program.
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
