#pragma once

#include <optional>
#include <string>

namespace Corvane::GUI::Panels {

// What the chest opening needs of the booster catalogue and the daily quests: the chest model path
// of a booster (none when the catalogue does not hold it) and the booster quests' progress. The shop
// installs it; without one every booster opens in the default chest and no quest advances.
class IBoosterChests {
public:
    virtual ~IBoosterChests() = default;
    virtual std::optional<std::string> ChestPrefabPath(int boosterId) const = 0;
    virtual void UpdateBoosterDailyQuest(int boosters) = 0;

    static inline IBoosterChests* Current = nullptr;
};

}  // namespace Corvane::GUI::Panels
