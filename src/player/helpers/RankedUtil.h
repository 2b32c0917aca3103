#pragma once

#include <memory>
#include <vector>

#include "net/records/levels/LevelRankingReward.h"
#include "platform/time/TimeSpan.h"
#include "player/model/Player.h"

namespace Corvane::Units::Items {
class ModelEquipmentSwitcher;
}

namespace Corvane::Players {

// The ranked mode's season end, the reward of a ranking position, the popup shown once after a
// season and which positions dress a boss's model. The ranked configuration lives above this layer;
// start-up installs its first ranked level and that level's rewards here.
class RankedUtil {
public:
    // The ranked level: the first level of the first ranked level configuration's location.
    static inline int RankedLevelId = 0;
    static inline std::vector<std::shared_ptr<POCO::Ranking::LevelRankingReward>> RankedRewards;

    // Until the next weekly maintenance, by the server clock.
    static Platform::TimeSpan GetTimeTillRankedEnd();
    // The first entry of the position; else the last entry of position 0; else null.
    static std::shared_ptr<POCO::Ranking::LevelRankingReward> GetRewardsInfoByPosition(int position);
    // After a season: opens the rewards popup once when the current boss has a ranking reward to
    // show and asks the server to clear the mark; true when a popup opened.
    static bool ShowRankedRewardsPopup();
    static void OpenRankedRewards();
    // The positions whose flag (and aura) a boss's model wears: its positions on the ranked level,
    // in order, until the first position above 5.
    static std::vector<int> RankedVisualPositions(const Player::Boss& boss);
    // Dresses the model with the flag (on the chest) and, unless onlyFlag, the aura (on the root) of
    // each of those positions, their meshes left out of the model's lighting. A visual that arrives
    // after the model is gone is not made.
    static void ApplyRankedRewardsVisual(const Player::Boss& boss, Units::Items::ModelEquipmentSwitcher* modelSwitcher,
                                         const Units::UnitType& overrideUnitType, bool onlyFlag);

    static void Release() {
        RankedLevelId = 0;
        RankedRewards.clear();
    }
};

}  // namespace Corvane::Players
