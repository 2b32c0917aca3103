#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Hash128.h"

namespace Corvane::Assets {

// The dependency manifest ("AssetBundleManifest" in the platform bundle): each bundle's content hash
// and the bundles it depends on.
class AssetBundleManifest {
public:
    struct Entry {
        Platform::Hash128 Hash;
        std::vector<std::string> Dependencies;
    };

    // The zero hash for a bundle the manifest does not know.
    Platform::Hash128 GetAssetBundleHash(const std::string& name) const;
    // Every bundle the named one depends on, directly or not, in the manifest's order, each once;
    // a dependency cycle is cut where it closes.
    std::vector<std::string> GetAllDependencies(const std::string& name) const;
    bool Knows(const std::string& name) const { return _entries.count(name) != 0; }

    std::unordered_map<std::string, Entry> _entries;
};

void from_json(const nlohmann::json& j, AssetBundleManifest& m);

}  // namespace Corvane::Assets
