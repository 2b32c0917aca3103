#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"

namespace Corvane::Units::Items {

// The tints that replace the red, blue, green and alpha channels of a piece's mask texture and its
// scrolling overlay.
struct EquipmentColorMask {
    Platform::Color RedMaskColor{};
    Platform::Color BlueMaskColor{};
    Platform::Color GreenMaskColor{};
    Platform::Color AlphaMaskColor{};
    Platform::Color ScrollingColor{};
};

// One colour per particle effect of a piece.
struct EquipmentGFXColorMask {
    std::vector<Platform::Color> Colors;
};

inline void from_json(const nlohmann::json& j, EquipmentColorMask& a) {
    Platform::Json::RequireObject(j, "EquipmentColorMask");
    Platform::Json::Read(j, "RedMaskColor", a.RedMaskColor);
    Platform::Json::Read(j, "BlueMaskColor", a.BlueMaskColor);
    Platform::Json::Read(j, "GreenMaskColor", a.GreenMaskColor);
    Platform::Json::Read(j, "AlphaMaskColor", a.AlphaMaskColor);
    Platform::Json::Read(j, "ScrollingColor", a.ScrollingColor);
}
inline void from_json(const nlohmann::json& j, EquipmentGFXColorMask& a) {
    Platform::Json::RequireObject(j, "EquipmentGFXColorMask");
    Platform::Json::Read(j, "Colors", a.Colors);
}

}  // namespace Corvane::Units::Items
