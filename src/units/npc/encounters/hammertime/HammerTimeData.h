#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/AnimationCurve.h"
#include "units/npc/encounters/hammertime/Mole.h"
#include "units/npc/encounters/minigames/AdditionalVisual.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The Hammer Time settings of the minigame configuration. The curve gives the seconds between two
// moles from the seconds since the start.
struct HammerTimeData {
    float InitialDelay = 0.0f;
    int Time = 0;
    Platform::AnimationCurve DifficultyCurve{Platform::Keyframe(0.0f, 0.0f), Platform::Keyframe(1.0f, 1.0f)};
    std::vector<Mole> MolesConfig = std::vector<Mole>(3);
    std::vector<Encounters::AdditionalVisual> AdditionalVisual;

    // The first setting of that kind, none when there is none.
    const Mole* FindMoleByType(HammerTimeMoleType type) const {
        for (const Mole& mole : MolesConfig) {
            if (mole.Type == type) return &mole;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, HammerTimeData& a) {
    Platform::Json::RequireObject(j, "HammerTimeData");
    Platform::Json::Read(j, "InitialDelay", a.InitialDelay);
    Platform::Json::Read(j, "Time", a.Time);
    Platform::Json::Read(j, "DifficultyCurve", a.DifficultyCurve);
    Platform::Json::Read(j, "MolesConfig", a.MolesConfig);
    Platform::Json::Read(j, "AdditionalVisual", a.AdditionalVisual);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
