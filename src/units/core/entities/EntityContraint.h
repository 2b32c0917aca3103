/*
 * Gives each permission its own bit of a 32-bit mask, bits 0 to 20 without a gap, so several
 * combine with a bitwise or.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// What may happen to a unit: one bit each, tested with EntityUtil::HasFlag. The misspelling is the
// game's own name for the set.
struct EntityContraint {
    // IEntity::HasFlag wants every bit of its mask: CanTakeDamage | CanDie is 3, and a unit with
    // only CanTakeDamage gives 1 & 3 = 1, so the test fails.
    static constexpr std::uint32_t CanTakeDamage = 1u;
    static constexpr std::uint32_t CanDie = 2u;
    static constexpr std::uint32_t CanBeLifeStealed = 4u;
    static constexpr std::uint32_t CanBeSlowed = 8u;
    static constexpr std::uint32_t CanBeHealed = 16u;
    static constexpr std::uint32_t CanBeStunned = 32u;
    static constexpr std::uint32_t CanTakeKnockback = 64u;
    static constexpr std::uint32_t CanBeFeared = 128u;
    static constexpr std::uint32_t CanBeConverted = 256u;
    static constexpr std::uint32_t CanTriggerSpawnPoint = 512u;
    static constexpr std::uint32_t CanBeRooted = 1024u;
    static constexpr std::uint32_t CanBeInfestated = 2048u;
    static constexpr std::uint32_t CanBePulled = 4096u;
    static constexpr std::uint32_t CanBeTargetedByPlayerInput = 8192u;
    static constexpr std::uint32_t CanBeCarried = 16384u;
    static constexpr std::uint32_t CanBeTaunted = 32768u;
    static constexpr std::uint32_t CanBeShielded = 65536u;
    static constexpr std::uint32_t CanBeProtected = 131072u;
    static constexpr std::uint32_t CanBeSilenced = 262144u;
    // This bit and the next are independent of CanTakeDamage: clearing one of the three leaves the
    // others as they were.
    static constexpr std::uint32_t CanTakeBasicDamage = 524288u;
    // Bit 20 is the highest taken; the next free value is 2097152.
    static constexpr std::uint32_t CanTakeSkillDamage = 1048576u;
};

}  // namespace Corvane::Gameplay::Unit
