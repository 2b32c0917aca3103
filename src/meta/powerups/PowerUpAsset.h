#pragma once

#include "meta/powerups/PowerUpType.h"
#include "platform/assets/AssetJson.h"

#include <string>

namespace Corvane::PowerUps {

// A power-up taken into a level, with its price.
class PowerUpAsset {
public:
    int Id{};
    PowerUpType Type = PowerUpType::Health;
    int Price{};
    // 0.25 stands for 25 %.
    float Multiplier{};
    std::string SpriteName;
    std::string InGameSpriteName;
    // The currency of the price: 1 gold, 2 rubies.
    int CurrencyType = 1;};

inline void from_json(const nlohmann::json& j, PowerUpAsset& a) {
    Platform::Json::RequireObject(j, "PowerUpAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Price", a.Price);
    Platform::Json::Read(j, "Multiplier", a.Multiplier);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
    Platform::Json::Read(j, "InGameSpriteName", a.InGameSpriteName);
    Platform::Json::Read(j, "CurrencyType", a.CurrencyType);
}

}  // namespace Corvane::PowerUps
