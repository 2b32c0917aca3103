#pragma once

#include <cstdint>

namespace SharedUtil::Multiplayer {

// 32-bit integer arithmetic that wraps around on overflow, as the server's integers do.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Division rounding toward zero; the one quotient that overflows wraps as well.
constexpr std::int32_t WrapDiv(std::int32_t a, std::int32_t b) {
    return (a == INT32_MIN && b == -1) ? INT32_MIN : a / b;
}
constexpr std::int32_t WrapRem(std::int32_t a, std::int32_t b) { return b == -1 ? 0 : a % b; }

}  // namespace SharedUtil::Multiplayer
