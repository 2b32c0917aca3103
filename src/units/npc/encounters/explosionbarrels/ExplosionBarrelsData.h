#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/AnimationCurve.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The Explosion Barrels settings of the minigame configuration. The curve gives the seconds between
// two cannon shots from the seconds since the start; the two collectable templates are set from the
// level's assets.
struct ExplosionBarrelsData {
    float InitialDelay = 0.0f;
    Platform::AnimationCurve DifficultyCurve{Platform::Keyframe(0.0f, 0.0f), Platform::Keyframe(1.0f, 1.0f)};
    int VouchersToSpawnPowerUp = 0;
    float LevelRadius = 0.0f;
    Platform::ObjectRef<Platform::GameObject> CoinTemplate;
    Platform::ObjectRef<Platform::GameObject> PowerUpTemplate;
};

inline void from_json(const nlohmann::json& j, ExplosionBarrelsData& a) {
    Platform::Json::RequireObject(j, "ExplosionBarrelsData");
    Platform::Json::Read(j, "InitialDelay", a.InitialDelay);
    Platform::Json::Read(j, "DifficultyCurve", a.DifficultyCurve);
    Platform::Json::Read(j, "VouchersToSpawnPowerUp", a.VouchersToSpawnPowerUp);
    Platform::Json::Read(j, "LevelRadius", a.LevelRadius);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
