/*
 * Pairs a kind of value with its colour and fills the pair from a JSON object.
 */
#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"
#include "pvp/config/SkillExtraInformation.h"

namespace Corvane::Multiplayer {

// The colour of one kind of value in minion skill descriptions.
class ActiveSkillExtraDescriptionColorSetting {
public:
    SkillExtraInformation ExtraInformation = SkillExtraInformation::NONE;
    Platform::Color Color{};};

// Must stay in the class's namespace, where nlohmann finds it by argument-dependent lookup; the
// keys are spelled exactly like the fields.
inline void from_json(const nlohmann::json& j, ActiveSkillExtraDescriptionColorSetting& a) {
    Platform::Json::RequireObject(j, "ActiveSkillExtraDescriptionColorSetting");
    Platform::Json::Read(j, "ExtraInformation", a.ExtraInformation);
    Platform::Json::Read(j, "Color", a.Color);
}

}  // namespace Corvane::Multiplayer
