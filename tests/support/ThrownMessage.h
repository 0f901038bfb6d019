// The message of the error a piece of code throws, for tests that compare
// messages.
#pragma once

#include <string>
#include <type_traits>

#include "sys/Exception.h"

namespace orvant::test {

// Runs `action` and returns the message of the orvant::Exception it throws.
// When it throws none, returns what `action` returns (a text), or "" when
// it returns nothing. Other exceptions pass through.
template <class Action>
std::string ThrownMessage(Action&& action) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            action();
            return "";
        } else {
            return std::string(action());
        }
    } catch (const orvant::Exception& e) {
        return e.what();
    }
}

}  // namespace orvant::test
