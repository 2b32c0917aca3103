/*
 * Defines who controls a unit, with names and an integer JSON form. There is no wildcard here:
 * UnitType compares controllers exactly, so Player never matches AI or None.
 */
#pragma once

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

enum class UnitController : int { None = 0, Player = 1, AI = 2 };

constexpr std::array<Corvane::Utils::EnumMember<UnitController>, 3> EnumMembers(UnitController) {
    return {{{UnitController::None, "None"}, {UnitController::Player, "Player"}, {UnitController::AI, "AI"}}};
}

inline void from_json(const nlohmann::json& j, UnitController& value) { value = Corvane::Utils::ReadEnumValue<UnitController>(j, "UnitController"); }
inline void to_json(nlohmann::json& j, UnitController value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
