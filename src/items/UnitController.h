#pragma once

#include <array>

#include "core/collections/EnumCache.h"

namespace Corvane::Units {

enum class UnitController : int { None = 0, Player = 1, AI = 2 };

constexpr std::array<Corvane::Utils::EnumMember<UnitController>, 3> EnumMembers(UnitController) {
    return {{{UnitController::None, "None"}, {UnitController::Player, "Player"}, {UnitController::AI, "AI"}}};
}

}  // namespace Corvane::Units
