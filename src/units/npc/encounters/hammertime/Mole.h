#pragma once

#include <string>

#include "platform/assets/AssetJson.h"
#include "units/npc/encounters/hammertime/HammerTimeMoleType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The setting of one mole kind: its share of the draw, how long it stays out, and the vouchers or
// seconds a hit on it adds (a time-minus mole's value carries its sign).
struct Mole {
    HammerTimeMoleType Type = HammerTimeMoleType::NONE;
    float AppearChance = 0.0f;
    float LifeTime = 0.0f;
    int BuffValue = 0;
};

inline void from_json(const nlohmann::json& j, Mole& a) {
    Platform::Json::RequireObject(j, "Mole");
    int type = 0;
    Platform::Json::Read(j, "Type", type);
    if (type < 0 || type > static_cast<int>(HammerTimeMoleType::TIME_MINUS)) {
        throw nlohmann::json::type_error::create(302, "Mole: unknown mole type " + std::to_string(type), &j);
    }
    a.Type = static_cast<HammerTimeMoleType>(type);
    Platform::Json::Read(j, "AppearChance", a.AppearChance);
    Platform::Json::Read(j, "LifeTime", a.LifeTime);
    Platform::Json::Read(j, "BuffValue", a.BuffValue);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
