#pragma once

#include "core/registry/Alias.h"
#include "platform/assets/AssetBundle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Assets {

// The door through which the game gets content. What is here: the configuration bundles it holds
// open for the run (the registry of configuration assets reads from them) and the load of an asset
// out of an opened bundle.
class CVAssetManager {
public:
    static constexpr std::string_view LocalizationBundleName = "scriptableobjects/localization";
    static constexpr std::string_view EssentialAssetsBundleName = "scriptableobjects/essential";
    static constexpr std::string_view AssetsMiscBundleName = "scriptableobjects/misc";
    static constexpr std::string_view DynamicShopBundleName = "dynamicshop/settings";
    static constexpr std::string_view AssetsMultiplayerBundleName = "multiplayer/scriptableobjects/misc";

    static inline std::shared_ptr<Platform::AssetBundle> LocalizationBundle;
    static inline std::shared_ptr<Platform::AssetBundle> EssentialAssetsBundle;
    static inline std::shared_ptr<Platform::AssetBundle> AssetsMiscBundle;
    static inline std::shared_ptr<Platform::AssetBundle> DynamicShopBundle;
    static inline std::shared_ptr<Platform::AssetBundle> AssetsMultiplayerBundle;

    // Opens the five configuration bundles from the content folder; false (with the reasons) when
    // one is missing, leaving that field empty.
    // The open bundle of a registry bundle; the registry's bundle source.
    static Platform::AssetBundle* ConfigBundleFor(Util::ConfigBundle bundle) {
        switch (bundle) {
            case Util::ConfigBundle::Essential: return EssentialAssetsBundle.get();
            case Util::ConfigBundle::Misc: return AssetsMiscBundle.get();
            case Util::ConfigBundle::Multiplayer: return AssetsMultiplayerBundle.get();
            case Util::ConfigBundle::DynamicShop: return DynamicShopBundle.get();
            case Util::ConfigBundle::Localization: return LocalizationBundle.get();
        }
        return nullptr;
    }

    static bool OpenConfigurationBundles(std::string* error = nullptr) {
        bool ok = true;
        auto open = [&](std::shared_ptr<Platform::AssetBundle>& field, std::string_view name) {
            std::string reason;
            field = Platform::AssetBundle::Open(name, &reason);
            if (!field) {
                ok = false;
                if (error) {
                    if (!error->empty()) error->append("; ");
                    error->append(reason);
                }
            }
        };
        open(LocalizationBundle, LocalizationBundleName);
        open(EssentialAssetsBundle, EssentialAssetsBundleName);
        open(AssetsMiscBundle, AssetsMiscBundleName);
        open(DynamicShopBundle, DynamicShopBundleName);
        open(AssetsMultiplayerBundle, AssetsMultiplayerBundleName);
        return ok;
    }

    static void CloseConfigurationBundles() {
        LocalizationBundle.reset();
        EssentialAssetsBundle.reset();
        AssetsMiscBundle.reset();
        DynamicShopBundle.reset();
        AssetsMultiplayerBundle.reset();
    }

    // The named asset of an opened bundle; nothing when the bundle is not open or has no such asset
    // (the reason goes to `error` when given).
    template <class T>
    static std::shared_ptr<T> LoadAssetFromBundle(const Platform::AssetBundle* bundle, std::string_view assetName,
                                                  std::string* error = nullptr) {
        if (bundle == nullptr) {
            if (error) *error = "Asset '" + std::string(assetName) + "': its bundle is not open";
            return nullptr;
        }
        auto result = bundle->LoadAsset<T>(assetName);
        if (!result && error) *error = std::move(result.Error);
        return result.Asset;
    }
};

}  // namespace Corvane::Assets
