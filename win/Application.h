// The application-wide pieces the window relies on: its title and the
// display of errors that end an event handler.
#pragma once

#include <windows.h>

#include <string>

namespace orvant::win {

// The title of error boxes: the title rule applied to the program file.
std::string ApplicationTitle();

// Shows `message` (UTF-8) in a modal error box with an OK button over the
// active window. A "." is added when the message is not empty and ends in
// a character above ".".
void ShowException(const std::string& message);

// Shows the exception in flight: call only inside a catch block.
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
