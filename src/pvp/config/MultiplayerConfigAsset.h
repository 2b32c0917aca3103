#pragma once

#include "platform/assets/AssetJson.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace Corvane::Multiplayer {

// The asset around the mode's rules; the registry keeps the inner configuration.
class MultiplayerConfigAsset {
public:
    MultiplayerConfiguration MultiplayerConfig{};};

inline void from_json(const nlohmann::json& j, MultiplayerConfigAsset& a) {
    Platform::Json::RequireObject(j, "MultiplayerConfigAsset");
    Platform::Json::Read(j, "MultiplayerConfig", a.MultiplayerConfig);
}

}  // namespace Corvane::Multiplayer
