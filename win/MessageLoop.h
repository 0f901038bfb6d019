// The program's message loop, one message at a time, so that tests can run
// key presses through exactly the path a real key press takes.
#pragma once

#include <windows.h>

namespace orvant::win {

// Handles one message taken from the queue: the menu's shortcuts of `form`
// (`accelerators`, which may be null), keyboard navigation among its
// controls (Tab, Shift+Tab, the dialog keys), then translation of keys into
// characters and dispatch to the window procedure.
void ProcessMessage(HWND form, HACCEL accelerators, MSG& msg);

// Runs the loop until WM_QUIT.
void RunMessageLoop(HWND form, HACCEL accelerators);

}  // namespace orvant::win
