#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Platform::MsgPack {

// Thrown by the reader for bytes that do not hold what was asked for: truncated, wrongly typed,
// out of range, too long for what remains or nested too deeply. Offset is the byte position of
// the value that failed. The request boundary catches it; below it only a record that reads its
// members leniently does, for one member's element read apart.
class DecodeError : public std::runtime_error {
public:
    DecodeError(std::size_t offset, const std::string& what);

    std::size_t Offset() const noexcept { return offset_; }
    // The message without the offset suffix.
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

}  // namespace Platform::MsgPack
