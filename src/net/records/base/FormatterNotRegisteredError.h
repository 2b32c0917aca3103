#pragma once

#include <stdexcept>
#include <string>

namespace Wire {

// No resolver of the chain has a formatter for the type that was to be written or read.
class FormatterNotRegisteredError : public std::logic_error {
public:
    explicit FormatterNotRegisteredError(const std::string& typeName)
        : std::logic_error("no formatter is registered for " + typeName) {}
};

}  // namespace Wire
