#pragma once

#include <vector>

#include "net/records/pvp/Tutorial.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/TutorialChest.h"
#include "pvp/config/TutorialTeam.h"

namespace Corvane::Multiplayer {

// The chests and teams of the mode's tutorials. The chests the tutorials give come from the server;
// the authored chests stay as written. The teams are the sides of the scripted tutorial matches.
class TutorialChestsAsset {
public:
    std::vector<TutorialChest> TutorialChests;
    std::vector<TutorialTeam> TutorialOponnents;
    std::vector<TutorialTeam> TutorialAllies;

    // The first team of that tutorial, or null.
    const TutorialTeam* GetOponnentByTutorial(POCO::Multiplayer::Tutorial tutorial) const { return First(TutorialOponnents, tutorial); }
    const TutorialTeam* GetAlliesByTutorial(POCO::Multiplayer::Tutorial tutorial) const { return First(TutorialAllies, tutorial); }

private:
    static const TutorialTeam* First(const std::vector<TutorialTeam>& teams, POCO::Multiplayer::Tutorial tutorial) {
        for (const TutorialTeam& team : teams) {
            if (team.Tutorial == tutorial) return &team;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, TutorialChestsAsset& a) {
    Platform::Json::RequireObject(j, "TutorialChestsAsset");
    Platform::Json::Read(j, "TutorialChests", a.TutorialChests);
    Platform::Json::Read(j, "TutorialOponnents", a.TutorialOponnents);
    Platform::Json::Read(j, "TutorialAllies", a.TutorialAllies);
}

}  // namespace Corvane::Multiplayer
