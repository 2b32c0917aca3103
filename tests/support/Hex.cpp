/*
 * Converts test bytes to and from hex text and joins byte runs; what ToHex writes, FromHex reads
 * back to the same bytes.
 */
#include "support/Hex.h"

#include <stdexcept>

namespace TestSupport {

namespace {
int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    // The first digit of a pair waits here for its second, with -1 meaning none is waiting: "4f"
    // stores 4, then pushes 4 * 16 + 15 = 79.
    int high = -1;
    for (char c : hex) {
        if (c == ' ' || c == ',' || c == '\n' || c == '\t') {
            // A separator may not split a byte, so "4 f" throws instead of reading as 4f. A
            // carriage return is no separator and throws as a bad digit.
            if (high >= 0) {
                throw std::invalid_argument("odd hex digit count");
            }
            continue;
        }
        const int d = Digit(c);
        if (d < 0) {
            throw std::invalid_argument(std::string("not a hex digit: ") + c);
        }
        if (high < 0) {
            high = d;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::invalid_argument("odd hex digit count");
    }
    return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Two digits and a space per byte, one character more than the text needs.
    out.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            out += ' ';
        }
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xf];
    }
    return out;
}

std::vector<std::uint8_t> Repeat(std::uint8_t byte, std::size_t n) { return std::vector<std::uint8_t>(n, byte); }

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

}  // namespace TestSupport
