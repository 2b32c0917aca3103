#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/AnimationCurve.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The Genius settings of the minigame configuration. The curve gives the seconds per lit ring from
// the sequence length; the effect template is set from the level's assets.
struct GeniusData {
    float InitialDelay = 0.0f;
    int VoucherCap = 0;
    Platform::AnimationCurve DifficultyCurve{Platform::Keyframe(0.0f, 0.0f), Platform::Keyframe(1.0f, 1.0f)};
    Platform::ObjectRef<Platform::GameObject> BossDeathGfx;
};

inline void from_json(const nlohmann::json& j, GeniusData& a) {
    Platform::Json::RequireObject(j, "GeniusData");
    Platform::Json::Read(j, "InitialDelay", a.InitialDelay);
    Platform::Json::Read(j, "VoucherCap", a.VoucherCap);
    Platform::Json::Read(j, "DifficultyCurve", a.DifficultyCurve);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
