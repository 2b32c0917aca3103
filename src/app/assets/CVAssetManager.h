#pragma once

#include "app/assets/AssetBundleUtil.h"
#include "core/registry/Alias.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/UnusedAssets.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Assets {

// The door through which the game gets content: bundles, several bundles or an asset of a bundle by
// name, delivered to a callback a frame or more later from the bundle pump. It starts the bundle system
// at boot, keeps the configuration bundles for the run, and turns load failures into popups: a network
// failure offers a retry without limit (the retry calls the same actions once it succeeds), any other
// failure ends in the preload error popup. A failed load never calls its action.
class CVAssetManager {
public:
    using BundleAction = std::function<void(Assets::LoadedBundle)>;
    using BundlesAction = std::function<void(const std::vector<Assets::LoadedBundle>&)>;

    static constexpr std::string_view HealthBarsBundleName = "ingame/healthbars";
    static constexpr std::string_view FontsBundleName = "atlas/fonts";
    static inline std::shared_ptr<Platform::AssetBundle> HealthBarsBundle;
    static inline std::shared_ptr<Platform::AssetBundle> FontsBundle;
    // The manifest, the lookup table and the localisation bundle all loaded: error texts can be localised.
    static inline bool LoadedCorrectly = false;
    // The main bundles, in the order SetupMainBundles loads them.
    static const std::vector<std::string>& MainBundles();

    // The start-up of the bundle system; LoadedCorrectly tells how it went.
    static Platform::Task Setup();
    static Assets::BundleRequest LoadAssetBundle(const std::string& bundleName, BundleAction action);
    // The same without dependencies. The request is started (a request left unstarted would never
    // call back).
    static Assets::BundleRequest LoadAssetBundleWithoutDependencies(const std::string& bundleName, BundleAction action);
    static Assets::BundleAggregator LoadMultipleBundlesWithDependencies(const std::vector<std::string>& names,
                                                                        BundlesAction action);
    // One load per name; the action gets the bundles, index-aligned with the names, once every load
    // has completed (never before its entries exist).
    static void LoadMultipleBundlesIgnoringBundles(const std::vector<std::string>& names, BundlesAction action);
    // Several bundles through the creator of their aggregator, with the error popup and the progress display.
    using AggregatorCreator = Assets::BundleAggregator (*)(const std::vector<std::string>&);
    static Assets::BundleAggregator LoadMultipleBundles(const std::vector<std::string>& names, BundlesAction action,
                                                        AggregatorCreator creator);
    // The same without dependencies; its requests are not started: the full download's scheduler
    // starts them.
    static Assets::BundleAggregator LoadMultipleBundlesWithoutDependencies(const std::vector<std::string>& names,
                                                                           BundlesAction action);
    static void LoadMultipleBundlesWithDependenciesSwitcher(const std::vector<std::string>& names, BundlesAction action);
    static void SetupMainBundles(std::function<void()> action);
    // The essential bundles, in the order SetupEssentialBundles loads them.
    static const std::vector<std::string>& EssentialBundles();
    // The essential bundles fetched as the full download fetches (failures gathered and offered again
    // once all have ended); the health bars' and the essential configuration bundles kept, then the action.
    static void SetupEssentialBundles(std::function<void()> action);
    // Lets the health bars' and the essential configuration bundles go from memory (their assets stay).
    static void UnloadEssentialBundles();
    // The full download: every bundle of the table the device does not hold, at most ten at a time.
    // Failures are gathered; once all have ended (and the connection test passes) the player may fetch
    // the failed ones again or go on without them. The action receives the bundles, in table order,
    // absent where one failed.
    static Assets::BundleAggregator LoadAllBundles(BundlesAction action);
    static void StartDownloadBundlesFromAllBundlesAggregator(const Assets::BundleAggregator& aggregator,
                                                             int simultaneousDownloads);
    static void OpenShouldRetryDownloadPopup(const Assets::BundleAggregator& aggregator);
    static constexpr int SimultaneousDownloads = 10;

    // The named asset of a bundle, loaded with the bundle's dependencies; a missing asset ends in the
    // preload error popup and the action is not called.
    template <class T>
    static Assets::BundleRequest LoadAsset(const std::string& bundleName, const std::string& assetName,
                                           std::function<void(std::shared_ptr<T>)> action) {
        return LoadAssetBundle(bundleName, [assetName, action](Assets::LoadedBundle bundle) {
            std::string error;
            auto asset = LoadAssetFromBundle<T>(bundle.get(), assetName, &error);
            if (!asset) {
                ShowErrorPopup("Could not load asset: " + assetName + " from the asset bundle: " +
                                   (bundle ? bundle->Name() : std::string()) + ". The asset bundle was loaded correctly.",
                               "ErrorLoadingAssetFromAssetBundle");
                return;
            }
            if (action) action(asset);
        });
    }

    // Every asset of a bundle, loaded with the bundle's dependencies, each of which must be a T: an
    // asset that is not ends in the preload error popup and the action is not called.
    template <class T>
    static Assets::BundleRequest LoadAllAssets(const std::string& bundleName,
                                               std::function<void(Assets::LoadedBundle, std::vector<std::shared_ptr<T>>)> action) {
        return LoadAssetBundle(bundleName, [action](Assets::LoadedBundle bundle) {
            std::vector<std::shared_ptr<T>> assets;
            for (const std::string& name : bundle != nullptr ? bundle->AllAssetNames() : std::vector<std::string>{}) {
                std::string error;
                auto asset = LoadAssetFromBundle<T>(bundle.get(), name, &error);
                if (!asset) {
                    ShowErrorPopup("Could not load asset: " + name + " from the asset bundle: " + bundle->Name() +
                                       ". The asset bundle was loaded correctly.",
                                   "ErrorLoadingAssetFromAssetBundle");
                    return;
                }
                assets.push_back(std::move(asset));
            }
            if (action) action(bundle, std::move(assets));
        });
    }

    // The download bar of the state machine's display: fades of 0.1 s on real time; the fill is the
    // share downloaded of LoadingBarMaxSize, raised to a whole pixel, and the text the byte counter.
    static void FadeProgressBarIn();
    static void FadeProgressBarOut();
    static void UpdateProgressBar(std::uint64_t progressInBytes, std::uint64_t totalToDownload);
    static void ShowErrorPopup(const std::string& message, const std::string& localisationKey);
    static void ShowAssetBundleDownloadError(const std::string& message, bool networkError, std::function<void()> retry);
    static void RetryAssetBundleRequest(const Assets::CVAssetBundleDownloadRequestHandler& request);
    static void RetryAssetBundleRequestAggregator(const Assets::CVAssetBundleDownloadRequestAggregator& aggregator);
    static inline Assets::BundleAggregator _allBundlesAggregator;
    static inline std::shared_ptr<std::vector<Assets::BundleRequest>> _allBundlesThatResultedInError;
    static inline std::size_t _nextBundleIndexFromAllBundlesList = 0;
    static inline std::size_t _completedBundlesFromAllBundlesList = 0;
    static inline bool _unloadPending = false;

    // Asks the engine to unload every loaded asset nothing refers to any more; the returned request is
    // done on a later frame, for the caller that waits for it.
    static Platform::UnusedAssets::Unloading UnloadUnusedAssets() { return Platform::UnusedAssets::Unload(); }
    // The same a frame later, pending meanwhile.
    static Platform::Task UnloadUnusedAssetsRoutine();
    static bool UnloadPending() { return _unloadPending; }

    // Forgets every bundle and request (tests call it in tear-down).
    static void Release();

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
