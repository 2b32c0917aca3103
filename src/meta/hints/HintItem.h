#pragma once

#include <string>

#include "meta/hints/HintType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Hints {

// One loading hint: its text key, its picture in the bundle "sprites/hints", and when it fits.
struct HintItem {
    std::string Hint;
    std::string HintImagePath;
    HintType Type = HintType::None;
};

inline void from_json(const nlohmann::json& j, HintItem& a) {
    Platform::Json::RequireObject(j, "HintItem");
    Platform::Json::Read(j, "Hint", a.Hint);
    Platform::Json::Read(j, "HintImagePath", a.HintImagePath);
    Platform::Json::Read(j, "Type", a.Type);
}

}  // namespace Corvane::Hints
