#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Gameplay::Collections {

// A lookup by a key that is not there.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& message) : std::out_of_range(message) {}
};

} // namespace Corvane::Gameplay::Collections
