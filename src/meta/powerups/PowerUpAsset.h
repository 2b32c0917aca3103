#pragma once

#include "meta/powerups/PowerUpType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::PowerUps {

// A power-up taken into a level, with its price.
class PowerUpAsset {
public:
    int Id{};
    PowerUpType Type = PowerUpType::Health;
    int Price{};};

inline void from_json(const nlohmann::json& j, PowerUpAsset& a) {
    Platform::Json::RequireObject(j, "PowerUpAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Price", a.Price);
}

}  // namespace Corvane::PowerUps
