#pragma once

#include "platform/assets/AssetJson.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Corvane::Meta {

// The catalogue of icon atlases. Atlases are loaded on first use and kept here until the references
// are cleared, which happens whenever a scene has loaded.
class AtlasManagerAsset {
public:


    // Loaded atlases by name; filled by the icon code.
    std::unordered_map<std::string, std::shared_ptr<void>> LoadedAtlases;

    // Drops the references so that the atlases are loaded again on next use.
    void ClearReferences() { LoadedAtlases.clear(); }
};

inline void from_json(const nlohmann::json& j, AtlasManagerAsset&) {
    Platform::Json::RequireObject(j, "AtlasManagerAsset");
}

}  // namespace Corvane::Meta
