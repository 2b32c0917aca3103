#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/CVAssetBundleCache.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"

namespace Corvane::Assets {

using LoadedBundle = std::shared_ptr<Platform::AssetBundle>;

// The fetch of one bundle inside a request.
struct CVAssetBundleDownloadBundleInfo {
    std::shared_ptr<Platform::AssetBundleFetch> Request;
    CVAssetBundleVersionData AssetBundle;
    float AssetBundleFileSize = 0.0f;
    float PercentageComplete = 0.0f;
    float ProgressInBytes = 0.0f;
    bool IsFinished = false;
    bool ResultedInError = false;
    bool IsNetworkError = false;
    std::string ErrorMessage;
    bool LoadFromFileOrMemory = false;
    // The device's copy could not be read and the bundle is being downloaded in its place.
    bool DownloadingAfterDamagedCopy = false;
    LoadedBundle LoadedAssetBundle;
};
using BundleInfo = std::shared_ptr<CVAssetBundleDownloadBundleInfo>;

// A request for one bundle with every bundle it depends on. A task waits on it until IsFinished.
struct CVAssetBundleDownloadRequestHandler {
    std::string RequestedAssetBundleName;
    BundleInfo MainBundleDownloadRequest;
    std::vector<BundleInfo> DependenciesRequests;
    std::vector<BundleInfo> PreExistingDependenciesRequest;
    float TotalSizeInBytes = 0.0f;
    float PercentageComplete = 0.0f;
    float ProgressInBytes = 0.0f;
    LoadedBundle MainLoadedBundle;
    std::vector<std::function<void(LoadedBundle)>> Callback;
    std::function<void()> UpdateCallback;
    std::function<void(CVAssetBundleDownloadRequestHandler&)> ErrorCallback;
    bool IsFinished = false;
    bool ResultedInError = false;
    std::string ErrorMessage;
    bool Started = false;
};
using BundleRequest = std::shared_ptr<CVAssetBundleDownloadRequestHandler>;

// A request for several bundles; LoadedBundles is index-aligned with AllRequests.
struct CVAssetBundleDownloadRequestAggregator {
    std::vector<BundleRequest> AllRequests;
    float PercentageComplete = 0.0f;
    float ProgressInBytes = 0.0f;
    float TotalSizeInBytes = 0.0f;
    std::vector<std::function<void(const std::vector<LoadedBundle>&)>> Callback;
    std::function<void()> UpdateCallback;
    std::function<void(CVAssetBundleDownloadRequestAggregator&)> ErrorCallback;
    bool IsFinished = false;
    bool ResultedInError = false;
    bool IgnoreRequestErrors = false;
    std::string ErrorMessage;
    std::vector<LoadedBundle> LoadedBundles;
};
using BundleAggregator = std::shared_ptr<CVAssetBundleDownloadRequestAggregator>;

}  // namespace Corvane::Assets
