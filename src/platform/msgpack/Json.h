#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Platform::MsgPack {

// One encoded value rendered as JSON, for logs: nil as null, binaries as base64 strings,
// extensions as [type, "base64"], map keys that are not strings as their JSON in quotes. Throws
// DecodeError for bytes that do not hold a whole value.
std::string ToJson(std::span<const std::uint8_t> bytes);

}  // namespace Platform::MsgPack
