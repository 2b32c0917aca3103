/*
 * Answers which content hash a bundle has and which other bundles it needs, from entries that
 * from_json fills out of the manifest's JSON. Both queries only read those entries, so load the
 * manifest before asking.
 */
#include "app/assets/AssetBundleManifest.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Assets {

Platform::Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? Platform::Hash128{} : it->second.Hash;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
    std::vector<std::string> all;
    std::vector<std::string> open{name};
    while (!open.empty()) {
        const std::string current = open.back();
        open.pop_back();
        auto it = _entries.find(current);
        if (it == _entries.end()) continue;
        for (auto dep = it->second.Dependencies.rbegin(); dep != it->second.Dependencies.rend(); ++dep) {
            if (*dep == name || std::find(all.begin(), all.end(), *dep) != all.end()) continue;
            // Pushed in reverse so the first listed is popped first: with A listing B and C, and B
            // listing D, the result is B, D, C. A name without an entry is left out.
            open.push_back(*dep);
        }
        if (current != name && std::find(all.begin(), all.end(), current) == all.end()) all.push_back(current);
    }
    return all;
}

void from_json(const nlohmann::json& j, AssetBundleManifest& m) {
    for (const auto& [name, entry] : j.at("Bundles").items()) {
        AssetBundleManifest::Entry e;
        const auto hash = Platform::Hash128::Parse(entry.at("Hash").get<std::string>());
        // One unreadable hash stops the whole load; entries read before it stay in the map.
        if (!hash) throw std::runtime_error("bundle '" + name + "' has no valid hash");
        e.Hash = *hash;
        if (entry.contains("Dependencies")) e.Dependencies = entry.at("Dependencies").get<std::vector<std::string>>();
        m._entries.emplace(name, std::move(e));
    }
}

}  // namespace Corvane::Assets
