#include "LootLog.h"

#include <string>

#include "AllocationCount.h"
#include "RoadLog.h"
#include "level/flow/ILevelManager.h"
#include "player/ILevelUtil.h"

void LootLog::FrameDone() {
    // Read only: the line it may write is the runner's own record.
    const AllocationCount::RunnersOwn own;
    const auto* level = Corvane::Gameplay::Level::ILevelManager::Current.Get();
    if (level == nullptr) {
        _dropped = 0;
        return;
    }
    const int dropped = level->CollectedBoosters();
    // A level starting afresh counts from none again.
    if (dropped < _dropped) _dropped = 0;
    if (dropped > _dropped && Log != nullptr) {
        const auto* rules = Corvane::Players::ILevelUtil::Current;
        const std::string limit = rules != nullptr ? " of at most " + std::to_string(rules->GetMaxBoosterDrop()) : std::string();
        Log->Line("loot", "a fallen enemy drops booster " + std::to_string(dropped) + limit +
                              (level->HasLootPowerUp() ? ", the loot power-up chosen" : ""));
    }
    _dropped = dropped;
}
