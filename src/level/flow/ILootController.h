#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Level {

// Drops a booster chest in the level: the level flow's loot controller implements it and sets
// Current while a level runs.
class ILootController {
public:
    virtual ~ILootController() = default;
    virtual void SpawnLoot(const Platform::Vector3& position, const Platform::Quaternion& rotation) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LootController> Current{};
};

}  // namespace Corvane::Gameplay::Level
