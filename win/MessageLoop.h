// The program's message loop, one message at a time, so that tests can run
// key presses through exactly the path a real key press takes.
#pragma once

#include <windows.h>

namespace orvant::win {

// Handles one message taken from the queue: keyboard navigation among the
// controls of `form` (Tab, Shift+Tab, the dialog keys), then translation of
// keys into characters and dispatch to the window procedure.
void ProcessMessage(HWND form, MSG& msg);

// Runs the loop until WM_QUIT.
void RunMessageLoop(HWND form);

}  // namespace orvant::win
