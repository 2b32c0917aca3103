/*
 * Holds the colours and outline size for one league rank and fills them from a JSON object, key by
 * key.
 */
#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "pvp/config/Vector2Json.h"

namespace Corvane::Multiplayer {

// The colours of one league rank: its skulls (and league bar), and its name's outline and gradient.
struct UILeagueConfiguration {
    // Until something is read, the outline colour is black and the other colours are white.
    Platform::Color SkullColors = Platform::Color::white;
    Platform::Color OutlineColorTint = Platform::Color::white;
    Platform::Color GradientTopColor = Platform::Color::white;
    Platform::Color GradientBottomColor = Platform::Color::white;
    Platform::Color OutlineColor = Platform::Color::black;
    Platform::Vector2 OutlineSize{1.0f, 1.0f};
};

inline void from_json(const nlohmann::json& j, UILeagueConfiguration& a) {
    Platform::Json::RequireObject(j, "UILeagueConfiguration");
    Platform::Json::Read(j, "SkullColors", a.SkullColors);
    Platform::Json::Read(j, "OutlineColorTint", a.OutlineColorTint);
    Platform::Json::Read(j, "GradientTopColor", a.GradientTopColor);
    Platform::Json::Read(j, "GradientBottomColor", a.GradientBottomColor);
    Platform::Json::Read(j, "OutlineColor", a.OutlineColor);
    // The vector's own reader puts 0 for a missing component, not the default above: an object
    // with only x = 2 gives (2, 0), not (2, 1).
    Platform::Json::Read(j, "OutlineSize", a.OutlineSize);
}

}  // namespace Corvane::Multiplayer
