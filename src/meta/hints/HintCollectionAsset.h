#pragma once

#include <vector>

#include "meta/hints/HintItem.h"
#include "platform/assets/AssetJson.h"
#include "platform/math/Random.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::Players {
class Player;
}

namespace Corvane::Hints {

// The loading hints, and the choice of one that fits how far the player has come in the
// tutorials, or the player-against-player mode.
class HintCollectionAsset {
public:
    std::vector<HintItem> List;

    // The type the player's tutorial flags give (no player: Generic), or Multiplayer in the
    // player-against-player lair and gameplay scenes.
    static HintType AppropriateType(const Players::Player* player, UI::CVUIPanelType currentState);
    // A candidate of the type at a uniform random index (Generic takes every hint but the
    // player-against-player ones); none when no hint fits.
    const HintItem* GetAppropriateHint(const Players::Player* player, UI::CVUIPanelType currentState,
                                       Platform::Random& random) const;
};

inline void from_json(const nlohmann::json& j, HintCollectionAsset& a) {
    Platform::Json::RequireObject(j, "HintCollectionAsset");
    Platform::Json::Read(j, "List", a.List);
}

}  // namespace Corvane::Hints
