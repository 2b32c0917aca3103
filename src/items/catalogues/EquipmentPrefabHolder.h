#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "platform/assets/AssetJson.h"

namespace Platform {
class GameObject;
}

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

    // Receives the new scene object of a part, which the receiver then owns, or null (no path, no
    // model source, or the asset is missing from its bundle).
    using RetrieveAssetCallback = std::function<void(Platform::GameObject*)>;
    // Each loads one part through the model source (its bundle, then the part's asset, "-Elemental"
    // for any element but Regular) and hands it to the callback in a later frame. The result is the
    // request's handle, which IModelAssetSource::Cancel withdraws; 0 when the callback has already
    // run because there was nothing to load. Loading never shows a progress bar.
    int RetrieveMain(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;
    int RetrieveLeft(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;
    int RetrieveRight(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;
    // The tail parts come from the tail bundle.
    int RetrieveTailPart01(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;
    int RetrieveTailPart02(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;
    int RetrieveTailPart03(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;
    int RetrieveTailPart04(EquipmentElement element, RetrieveAssetCallback callback, bool useProgressBar = false) const;

private:
    static int Retrieve(const std::string& bundle, const std::string& path, EquipmentElement element, RetrieveAssetCallback callback);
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
