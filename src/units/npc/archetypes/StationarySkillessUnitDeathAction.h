#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Npc {

// What a stationary unit without skills does when its health reaches 0.
enum class StationarySkillessUnitDeathAction : std::int32_t {
    DisableModelAndEnableAnother = 0,
    DisableModelAndEnableAnotherAndKeepObject = 1,
    Disable = 5,
    PlayAnimationAndKeepModel = 10,
    NormalDeath = 20,
};

// What it does on a health change that leaves it alive.
enum class StationarySkillessUnitTakeDamageAction : std::int32_t { Nothing = 0, PlayAnimation = 10 };

}  // namespace Corvane::Gameplay::Unit::Npc
