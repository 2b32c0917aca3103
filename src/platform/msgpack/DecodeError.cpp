#include "platform/msgpack/DecodeError.h"

namespace Platform::MsgPack {

DecodeError::DecodeError(std::size_t offset, const std::string& what)
    : std::runtime_error("MessagePack decode error at offset " + std::to_string(offset) + ": " + what),
      offset_(offset),
      reason_(what) {}

}  // namespace Platform::MsgPack
