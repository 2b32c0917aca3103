/*
 * Gives each status one bit, 0 to 12, so a unit can hold several at once: Stunned | Rooted is 1 |
 * 64 = 65.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// The status bits of a unit (StatusComponent); tested with StatusUtil::HasStatus.
struct EntityStatus {
    static constexpr std::uint32_t None = 0u;
    static constexpr std::uint32_t Stunned = 1u;
    // Positions differ from EntityContraint, where CanBeSlowed is 8, so a mask of one set means
    // something else in the other.
    static constexpr std::uint32_t Slowed = 2u;
    static constexpr std::uint32_t Dead = 4u;
    static constexpr std::uint32_t Feared = 8u;
    static constexpr std::uint32_t ReflectionProjectile = 16u;
    static constexpr std::uint32_t Knockbacking = 32u;
    static constexpr std::uint32_t Rooted = 64u;
    static constexpr std::uint32_t Paused = 128u;
    static constexpr std::uint32_t Taunted = 256u;
    static constexpr std::uint32_t Disabled = 512u;
    static constexpr std::uint32_t Silenced = 1024u;
    static constexpr std::uint32_t LifeStealing = 2048u;
    static constexpr std::uint32_t Throwed = 4096u;
};

}  // namespace Corvane::Gameplay::Unit
