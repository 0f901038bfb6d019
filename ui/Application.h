// The application-wide pieces the window relies on: its title and the
// display of errors that end an event handler.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace orvant {

// The title of error boxes: TitleFromProgramPath of the running program.
QString ApplicationTitle();

// Shows `message` in a modal error box with an OK button. A "." is added
// when the message is not empty and ends in a character above ".".
void ShowException(const QString& message);

// Shows the exception in flight: call only inside a catch block.
void ShowCurrentException() noexcept;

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
