#pragma once

#include <stdexcept>
#include <string>

namespace orvant {

// The program's one error type: a message for the user, in UTF-8.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one text for an allocation that failed, wherever it is caught.
inline Exception OutOfMemory() { return Exception("Out of memory"); }

}  // namespace orvant
