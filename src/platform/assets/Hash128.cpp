/*
 * Computes a 128-bit hash as two 64-bit halves that take in the same bytes, and converts it to and
 * from hexadecimal text.
 */
#include "platform/assets/Hash128.h"

#include <cstdio>

namespace Platform {

namespace {

constexpr std::uint64_t Prime = 1099511628211ull;
constexpr std::uint64_t OffsetA = 14695981039346656037ull;
constexpr std::uint64_t OffsetB = 0x84222325cbf29ce4ull;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hash128::ToString() const {
    // 32 digits plus the terminator snprintf writes; zero padding keeps the length Parse demands.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(High),
                  static_cast<unsigned long long>(Low));
    return std::string(text, 32);
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    Hash128 h;
    for (std::size_t i = 0; i < 32; ++i) {
        const int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        // Digits 0 to 15 fill High and the rest Low, each shifting the earlier ones up: "1f" gives
        // 1, then 0x1f.
        std::uint64_t& part = i < 16 ? h.High : h.Low;
        part = (part << 4) | static_cast<std::uint64_t>(v);
    }
    return h;
}

void Hash128::Append(std::string_view bytes) {
    // All zero means not started, so hashing no bytes still yields the two offsets, a valid hash.
    if (!IsValid()) {
        High = OffsetA;
        Low = OffsetB;
    }
    for (unsigned char c : bytes) {
        High = (High ^ c) * Prime;
        Low = (Low ^ static_cast<unsigned char>(c ^ 0x5a)) * Prime;
    }
}

Hash128 Hash128::Compute(std::string_view bytes) {
    Hash128 h;
    h.Append(bytes);
    return h;
}

}  // namespace Platform
