#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// Where the models of one piece for one unit type are: the first bundle holds the main, left and
// right parts, the second (when there is one) the four tail parts of dragon chests.
struct EquipmentPrefabHolder {
    std::vector<std::string> AssetBundleNames;
    std::string PathMain;
    std::string PathLeft;
    std::string PathRight;
    std::string PathTailPart01;
    std::string PathTailPart02;
    std::string PathTailPart03;
    std::string PathTailPart04;

    // The bundle of the main, left and right parts; empty without bundles.
    std::string PartBundle() const { return AssetBundleNames.empty() ? std::string() : AssetBundleNames.front(); }
    // The bundle of the tail parts: the second when there are two or more, else the first.
    std::string TailBundle() const {
        if (AssetBundleNames.empty()) return {};
        return AssetBundleNames[AssetBundleNames.size() >= 2 ? 1 : 0];
    }
    // The asset name of a part for an element: elemental models are a second asset per part.
    static std::string ElementalPath(const std::string& path, bool elemental) {
        return elemental ? path + "-Elemental" : path;
    }
};

inline void from_json(const nlohmann::json& j, EquipmentPrefabHolder& a) {
    Platform::Json::RequireObject(j, "EquipmentPrefabHolder");
    Platform::Json::Read(j, "AssetBundleNames", a.AssetBundleNames);
    Platform::Json::Read(j, "PathMain", a.PathMain);
    Platform::Json::Read(j, "PathLeft", a.PathLeft);
    Platform::Json::Read(j, "PathRight", a.PathRight);
    Platform::Json::Read(j, "PathTailPart01", a.PathTailPart01);
    Platform::Json::Read(j, "PathTailPart02", a.PathTailPart02);
    Platform::Json::Read(j, "PathTailPart03", a.PathTailPart03);
    Platform::Json::Read(j, "PathTailPart04", a.PathTailPart04);
}

}  // namespace Corvane::Units::Items
