#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "pvp/config/Vector2Json.h"

namespace Corvane::Multiplayer {

// The look of a two-label value (an outline copy behind the main text): what the outline label and
// the main label each take.
struct LabelGroupStyle {
    // The toolkit's label effect kinds: 0 none, 1 shadow, 2 outline, 3 eight-way outline.
    int OutlineEffectStyle = 0;
    Platform::Color OutlineEffectColor = Platform::Color::black;
    Platform::Vector2 OutlineEffectDistance{1.0f, 1.0f};
    Platform::Color OutlineColorTint = Platform::Color::white;
    bool ApplyGradient = false;
    Platform::Color MainGradientTopColor = Platform::Color::white;
    Platform::Color MainGradientBottomColor = Platform::Color::white;
    int MainEffectStyle = 0;
    Platform::Color MainEffectColor = Platform::Color::black;
    Platform::Vector2 MainEffectDistance{1.0f, 1.0f};
    Platform::Color MainColorTint = Platform::Color::white;
};

inline void from_json(const nlohmann::json& j, LabelGroupStyle& a) {
    Platform::Json::RequireObject(j, "LabelGroupStyle");
    // An effect outside the toolkit's four is a fault of the asset, not a look to guess.
    const auto effect = [&](const char* key, int& out) {
        Platform::Json::Read(j, key, out);
        if (out < 0 || out > 3) throw nlohmann::json::type_error::create(302, std::string(key) + " is not a label effect", &j);
    };
    effect("OutlineEffectStyle", a.OutlineEffectStyle);
    Platform::Json::Read(j, "OutlineEffectColor", a.OutlineEffectColor);
    Platform::Json::Read(j, "OutlineEffectDistance", a.OutlineEffectDistance);
    Platform::Json::Read(j, "OutlineColorTint", a.OutlineColorTint);
    Platform::Json::Read(j, "ApplyGradient", a.ApplyGradient);
    Platform::Json::Read(j, "MainGradientTopColor", a.MainGradientTopColor);
    Platform::Json::Read(j, "MainGradientBottomColor", a.MainGradientBottomColor);
    effect("MainEffectStyle", a.MainEffectStyle);
    Platform::Json::Read(j, "MainEffectColor", a.MainEffectColor);
    Platform::Json::Read(j, "MainEffectDistance", a.MainEffectDistance);
    Platform::Json::Read(j, "MainColorTint", a.MainColorTint);
}

}  // namespace Corvane::Multiplayer
