#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Corvane::Assets {

// One bundle of the build: its name, file size in bytes and crc.
struct AssetBundlePathById {
    std::string Id;
    float Size = 0.0f;
    std::uint32_t CheckSum = 0;
};

// Every bundle of the build ("AssetBundleTable" in "scriptableobjects/assetbundletable"); only the
// Android list is read, on every platform.
struct AssetBundleLookupTable {
    std::vector<AssetBundlePathById> AndroidBundles;
    std::vector<AssetBundlePathById> IOSBundles;
};

inline void from_json(const nlohmann::json& j, AssetBundlePathById& e) {
    e.Id = j.at("Id").get<std::string>();
    e.Size = j.value("Size", 0.0f);
    e.CheckSum = j.value("CheckSum", 0u);
}

inline void from_json(const nlohmann::json& j, AssetBundleLookupTable& t) {
    if (j.contains("AndroidBundles")) t.AndroidBundles = j.at("AndroidBundles").get<std::vector<AssetBundlePathById>>();
    if (j.contains("IOSBundles")) t.IOSBundles = j.at("IOSBundles").get<std::vector<AssetBundlePathById>>();
}

}  // namespace Corvane::Assets
