#pragma once

#include <cstddef>

namespace Corvane::Multiplayer {

// The kinds of state a battle's context keeps for the battle rules' static names, one list: each
// kind's state names its entry as its `Slot`.
enum class BattleStateSlot : std::size_t {
    GameplayManager,
    UnitController,
    ConditionManager,
    Dome,
    Hud,
    Scene,
    Skills,
    AreaObserver,
    Count,
};

}  // namespace Corvane::Multiplayer
