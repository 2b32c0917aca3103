/*
 * Names the fixed effect ids as compile-time constants. The values run from 10000 to 10013 without
 * a gap or a repeat, so an added id needs a value outside that run to stay distinct, and changing
 * an existing value changes which effect it identifies.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Gfx {

// Fixed unique ids of interface and feedback effects.
struct GfxStaticIds {
    static constexpr int32_t InterfaceGoldSource = 10000;
    static constexpr int32_t InterfaceGoldTrail = 10001;
    static constexpr int32_t InterfaceGoldImpact = 10002;
    static constexpr int32_t InterfaceRubySource = 10003;
    static constexpr int32_t InterfaceRubyTrail = 10004;
    static constexpr int32_t InterfaceRubyImpact = 10005;
    static constexpr int32_t SpawnUnit = 10006;
    static constexpr int32_t EndLevelVictory = 10007;
    static constexpr int32_t DrinkPotion = 10008;
    static constexpr int32_t PlayerInput = 10009;
    static constexpr int32_t TakeDamage = 10010;
    static constexpr int32_t Defeat = 10011;
    static constexpr int32_t ObjectiveCompletedSmall = 10012;
    static constexpr int32_t ObjectiveCompletedMajor = 10013;
};

}  // namespace Corvane::Gameplay::Gfx
