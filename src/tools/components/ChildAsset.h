/*
 * Holds two strings and fills them from a JSON object; nlohmann::json finds from_json by
 * argument-dependent lookup, so it must stay in the class's namespace.
 */
#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Tools {

// A test asset's child; nothing reads it.
class ChildAsset {
public:
    std::string Text;
    std::string Data = "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.";
};

inline void from_json(const nlohmann::json& j, ChildAsset& a) {
    Platform::Json::RequireObject(j, "ChildAsset");
    Platform::Json::Read(j, "Text", a.Text);
    Platform::Json::Read(j, "Data", a.Data);
}

}  // namespace Corvane::Tools
