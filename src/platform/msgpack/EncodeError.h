#pragma once

#include <stdexcept>
#include <string>

namespace Platform::MsgPack {

// Thrown by the writer for a value it must not write: one nested deeper than the reader would take
// back (a record that holds itself nests without end). The request boundary catches it.
class EncodeError : public std::runtime_error {
public:
    explicit EncodeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Platform::MsgPack
