#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// Bytes from hex digits; spaces, commas and line breaks between bytes are ignored.
std::vector<std::uint8_t> FromHex(std::string_view hex);
// Lower-case hex digits, one space between bytes.
std::string ToHex(std::span<const std::uint8_t> bytes);
// n copies of one byte, for the long runs of nil in record fixtures.
std::vector<std::uint8_t> Repeat(std::uint8_t byte, std::size_t n);
// The concatenation of byte runs.
std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts);

}  // namespace TestSupport
