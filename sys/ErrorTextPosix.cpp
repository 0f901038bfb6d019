/*
 * Describes an errno value through strerror, trimmed to fit inside a message.
 */
#include <cstring>

#include "sys/ErrorText.h"

namespace orvant {

std::string SystemErrorText(int error) { return WithoutTrailingMarks(std::strerror(error)); }

}  // namespace orvant
