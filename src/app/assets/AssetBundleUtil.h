#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/assets/AssetBundleLookupTable.h"
#include "app/assets/AssetBundleManifest.h"
#include "app/assets/CVAssetBundleCache.h"
#include "app/assets/CVAssetBundleDownloadRequest.h"
#include "platform/tasks/Task.h"

namespace Corvane::Assets {

enum class AssetDownloadProfile { SmallAndFrequent = 0, BigAndInfrequent = 1, FullAtStartup = 2 };

// The bundle registry of one run (lookup table, manifest, hash cache, loaded bundles) and the request
// engine. A request covers a bundle and its whole dependency list and shares each fetch with the
// requests already running; requests complete from the per-frame pump, never inside the call that
// made them, also for a bundle already in memory. Every running fetch is driven by the pump itself, so
// a request that waits for a fetch another request started sees it end even when that other request
// has failed.
class AssetBundleUtil {
public:
    static constexpr std::string_view AssetBundleTableBundleName = "scriptableobjects/assetbundletable";
    static constexpr std::string_view CacheKey = "tyrantfall_asset_bundle_cache";
    static constexpr std::string_view LocalhostKey = "tyrantfall_asset_bundle_localhost";
    static constexpr std::string_view LocalhostUrlKey = "tyrantfall_asset_bundle_localhost_url";
    static constexpr std::string_view DownloadProfileKey = "downloadProfile";
    static constexpr std::string_view DefaultLocalServerUrl = "http://127.0.0.1:7888/";
    // A download of at least this many bytes shows the progress bar; less shows the loading overlay.
    static constexpr float ProgressBarThreshold = 2097152.0f;

    struct MemoryState {
        std::shared_ptr<AssetBundleManifest> Manifest;
        std::shared_ptr<AssetBundleLookupTable> Table;
        std::unordered_map<std::string, LoadedBundle> CurrentlyLoadedBundles;
        std::vector<BundleRequest> CurrentDownloadHandlers;
        std::vector<BundleAggregator> CurrentAggregators;
        std::vector<BundleInfo> ActiveInfos;
        CVAssetBundleCache Cache;
        std::string ServerUrl;
        std::string LocalServerUrl;
        bool UseLocalServer = false;
    };

    static MemoryState& State();
    static bool LoadedManifestCorrectly;
    static bool LoadedAssetBundleTableCorrectly;
    static AssetDownloadProfile DownloadProfile;
    // Whether this is a developer build: only then does the stored local asset-server switch count.
    static bool DeveloperBuild;

    // The start-up load of the manifest and the lookup table; the pump runs from its first step on.
    static Platform::Task Init();
    static void CreateMemoryState();
    static BundleRequest CreateDownloadRequestForBundleWithDependencies(const std::string& name);
    static BundleRequest CreateDownloadRequestForBundleWithoutDependencies(const std::string& name);
    static BundleAggregator CreateMultipleDownloadRequestWithDependencies(const std::vector<std::string>& names);
    static BundleAggregator CreateMultipleDownloadRequestWithoutDependencies(const std::vector<std::string>& names);
    static void InitDownloadRequest(const BundleRequest& request);
    static void UpdateRequests();
    static bool DidRequestHandlerResultedInNetworkError(const CVAssetBundleDownloadRequestHandler& request);
    static bool DidRequestHandlerAggregatorResultedInNetworkError(const CVAssetBundleDownloadRequestAggregator& agg);

    static CVAssetBundleCache LoadCache();
    static void SaveCache(const CVAssetBundleCache& cache);
    static void AddOrUpdateCacheEntry(const std::string& bundleName, const Platform::Hash128& hash);
    static const AssetBundlePathById* GetAssetBundleTableEntry(const std::string& bundleName);
    static bool IsSpecialBundle(std::string_view bundleName);
    static bool IsAssetBundleOnDisk(const std::string& bundleName);
    static bool IsAssetBundleOnMemory(const std::string& bundleName);
    // The bundle and every bundle of its manifest dependency list are on disk.
    static bool IsBundleAndDependenciesOnDisk(const std::string& bundleName);
    static bool DoesAssetBundleNeedsToBeDownloaded(const std::string& bundleName);
    static LoadedBundle GetAssetBundleFromMemory(const std::string& bundleName);
    static void UnloadAssetBundleOnMemory(const LoadedBundle& bundle);
    static std::string GetPlataformName() { return "Android"; }
    // Where the build keeps a bundle: the read-only data folder, joined with the folder of this
    // platform's bundles, joined with the bundle's name. The build ships one platform's bundles, in
    // the content folder's "bundles".
    static std::string GetAssetBundleUrl(const std::string& bundleName);
    // Where a bundle is fetched from: the local asset server (developer builds only), else the
    // development asset server, else the stored asset server.
    static std::string GetAssetBundleServer(bool useDevelopmentServer, const std::string& developmentBaseUrl);

    static std::uint64_t GetTotalInternetDownloadSizeInBytes(const CVAssetBundleDownloadRequestHandler& request);
    static std::uint64_t GetInternetDownloadProgressInBytes(const CVAssetBundleDownloadRequestHandler& request);
    static std::uint64_t GetTotalInternetDownloadSizeInBytes(const CVAssetBundleDownloadRequestAggregator& agg);
    static std::uint64_t GetInternetDownloadProgressInBytes(const CVAssetBundleDownloadRequestAggregator& agg);
    static std::string GetStringDownloadProgress(std::uint64_t downloadedBytes, std::uint64_t totalBytes);

    // Drops every request and loaded bundle (tests call it in tear-down).
    static void Release();

private:
    static BundleRequest GetMainBundleRequest(const std::string& name);
    static void AppendDependenciesToBundleRequest(CVAssetBundleDownloadRequestHandler& request);
    static BundleInfo CreateBaseDownloadInfo(const std::string& name);
    static BundleInfo FindActiveDownloadInfo(const std::string& name);
    static void InitDownloadInfo(const BundleInfo& info);
    static void UpdateDownloadRequest(CVAssetBundleDownloadRequestHandler& request);
    static void ValidateRequestProgress(CVAssetBundleDownloadRequestHandler& request);
    static void UpdateAssetBundleDownloadInfo(CVAssetBundleDownloadBundleInfo& info);
    // A copy in the device's cache that cannot be read is forgotten and the bundle downloaded in
    // its place, once; false when the info was no read of the device's copy.
    static bool DownloadInPlaceOfDamagedCopy(CVAssetBundleDownloadBundleInfo& info);
    static void SetDownloadInfoSuccess(CVAssetBundleDownloadBundleInfo& info, LoadedBundle bundle);
    static void SetDownloadInfoError(const std::string& message, CVAssetBundleDownloadBundleInfo& info, bool forcedNetwork);
    static BundleAggregator CreateMultipleDownloadRequest(const std::vector<std::string>& names, bool withDependencies);
};

}  // namespace Corvane::Assets
