#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A bundle's 128-bit content hash, written as 32 lower-case hexadecimal digits.
struct Hash128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    bool IsValid() const { return High != 0 || Low != 0; }
    std::string ToString() const;
    // Exactly 32 hexadecimal digits (either case); nothing otherwise.
    static std::optional<Hash128> Parse(std::string_view text);
    // The hash of some bytes (two independent 64-bit FNV-1a passes), for the content check.
    static Hash128 Compute(std::string_view bytes);
    // Folds more bytes into a running hash.
    void Append(std::string_view bytes);

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace Platform
