#pragma once

#include "screens/map/chests/IBoosterChests.h"

namespace Corvane::GUI::Panels {

// The chest opening's booster catalogue: a booster's chest model path from the holder's booster
// collection, and the daily quests that count opened chests, advanced through the daily quest
// manager. The composition root installs it.
class CatalogueBoosterChests : public IBoosterChests {
public:
    std::optional<std::string> ChestPrefabPath(int boosterId) const override;
    // Every daily quest of the holder that counts opened chests, in list order, by the number.
    void UpdateBoosterDailyQuest(int boosters) override;
};

}  // namespace Corvane::GUI::Panels
