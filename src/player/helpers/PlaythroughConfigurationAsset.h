#pragma once

#include <memory>
#include <vector>

#include "net/records/config/PlaythroughInfo.h"
#include "platform/assets/AssetJson.h"
#include "player/helpers/Playthrough.h"

namespace Corvane::Players {

// The passes through the world map as authored: when each is offered (the server's records) and how
// its button shows it, matched by Index. Read once at the registry's essential stage.
class PlaythroughConfigurationAsset {
public:
    std::shared_ptr<POCO::Playthrough::PlaythroughInfo> PlaythroughInfo = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
    std::vector<Playthrough> Playthroughs;
};

void from_json(const nlohmann::json& j, PlaythroughConfigurationAsset& a);

}  // namespace Corvane::Players
