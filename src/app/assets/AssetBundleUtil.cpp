/*
 * Fetches asset bundles, keeps them in memory and reports progress, all through one shared
 * MemoryState. Init loads the saved cache record, picks the server and fetches the manifest and
 * then the bundle table, which later requests use for hashes, dependencies and sizes. A request
 * groups infos, one per bundle, and an aggregator groups requests. UpdateRequests, which
 * AssetBundlePump runs every frame, polls the infos, then checks requests, then aggregators, and
 * calls the completion callbacks; no request finishes without it.
 */
#include "app/assets/AssetBundleUtil.h"

#include <filesystem>

#include "platform/assets/AssetBundleFetch.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/Application.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/assets/AssetBundlePump.h"
#include "app/assets/PathComparer.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"
#include "core/loop/JobManager.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Format.h"

namespace Corvane::Assets {

bool AssetBundleUtil::LoadedManifestCorrectly = false;
bool AssetBundleUtil::LoadedAssetBundleTableCorrectly = false;
AssetDownloadProfile AssetBundleUtil::DownloadProfile = AssetDownloadProfile::SmallAndFrequent;
#ifdef NDEBUG
bool AssetBundleUtil::DeveloperBuild = false;
#else
bool AssetBundleUtil::DeveloperBuild = true;
#endif

namespace {

std::string WithTrailingSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url.push_back('/');
    return url;
}

std::uint64_t Ceil(float value) { return static_cast<std::uint64_t>(Platform::Mathf::FloatToInt<std::int64_t>(std::ceil(value))); }

// The size the bundle table gives a download, by which it is capped; 0 (no cap of its own) without one.
std::uint64_t ManifestBytes(const Corvane::Assets::CVAssetBundleDownloadBundleInfo& info) {
    return info.AssetBundleFileSize > 0.0f ? Ceil(info.AssetBundleFileSize) : 0u;
}

}  // namespace

AssetBundleUtil::MemoryState& AssetBundleUtil::State() {
    static MemoryState state;
    return state;
}

// Drops loaded bundles, running requests, manifest and table, but not the cache record in
// PlayerPrefs, which the next CreateMemoryState reads back. A request that a caller still holds
// leaves the lists here, so UpdateRequests no longer advances it.
void AssetBundleUtil::Release() {
    State() = MemoryState{};
    LoadedManifestCorrectly = false;
    LoadedAssetBundleTableCorrectly = false;
    DownloadProfile = AssetDownloadProfile::SmallAndFrequent;
}

CVAssetBundleCache AssetBundleUtil::LoadCache() {
    const std::string text = Platform::PlayerPrefs::GetString(CacheKey, "");
    if (text.empty()) return {};
    return CVAssetBundleCache::FromText(text);
}

void AssetBundleUtil::SaveCache(const CVAssetBundleCache& cache) {
    Platform::PlayerPrefs::SetString(CacheKey, cache.ToText());
}

void AssetBundleUtil::AddOrUpdateCacheEntry(const std::string& bundleName, const Platform::Hash128& hash) {
    if (IsSpecialBundle(bundleName)) return;
    State().Cache.AddOrUpdate(bundleName, hash);
    SaveCache(State().Cache);
}

// Replaces the state first, which drops requests still running, so it has to come before a
// session's first request. The server fields are filled before GetAssetBundleServer is called,
// because that method reads them from the same state.
void AssetBundleUtil::CreateMemoryState() {
    MemoryState& s = State();
    s = MemoryState{};
    s.Cache = LoadCache();
    const auto* holder = Util::Alias::Holder.Get();
    const auto config = holder != nullptr ? holder->Get<Network::NetworkConfiguration>() : nullptr;
    const std::string version = config ? config->Version : std::string();
    s.ServerUrl = Platform::PlayerPrefs::GetString("ASSET_SERVER_URL_VERSION_" + version, "");
    // The local asset server is a developer's switch: a released build ignores what the store says.
    s.UseLocalServer = DeveloperBuild && Platform::PlayerPrefs::GetInt(LocalhostKey, 0) == 1;
    s.LocalServerUrl = Platform::PlayerPrefs::GetString(LocalhostUrlKey, DefaultLocalServerUrl);
    // With an asset server known (a developer's local one, the development server's, or the one the
    // proxy named) the bundles come over HTTP and are kept beside the player's other data; without
    // one they are read from the build's own folders.
    const std::string server =
        config ? GetAssetBundleServer(config->UseDevelopmentServer, config->AssetBundleDevServerBaseUrl)
               : GetAssetBundleServer(false, std::string());
    if (server.empty()) {
        Platform::AssetBundleFetch::ClearRemote();
    } else {
        // A bundle's download waits for its next byte as long as a request waits for its answer.
        const double stall = config && config->SecondsToTimeout > 0 ? config->SecondsToTimeout
                                                                    : Platform::AssetBundleFetch::DefaultStallSeconds;
        Platform::AssetBundleFetch::SetRemote(WithTrailingSlash(server) + GetPlataformName() + "/",
                                              std::filesystem::path(Platform::Application::persistentDataPath()) / "bundles",
                                              stall);
        Platform::Debug::Log("Asset bundles from " + server);
    }
}

// The local server wins even when the development server is asked for; the address stored for this
// version comes last. An empty answer makes CreateMemoryState go without a remote.
std::string AssetBundleUtil::GetAssetBundleServer(bool useDevelopmentServer, const std::string& developmentBaseUrl) {
    const MemoryState& s = State();
    if (s.UseLocalServer && DeveloperBuild) return s.LocalServerUrl;
    if (useDevelopmentServer) return developmentBaseUrl;
    return s.ServerUrl;
}

// The pointer leads into the loaded table, so it must not be kept past a change of state. Names
// are compared exactly here, not through PathComparer. Null means either that no table is loaded
// or that it does not list the bundle.
const AssetBundlePathById* AssetBundleUtil::GetAssetBundleTableEntry(const std::string& bundleName) {
    const auto& table = State().Table;
    if (!table) return nullptr;
    for (const auto& e : table->AndroidBundles) {
        if (e.Id == bundleName) return &e;
    }
    return nullptr;
}

std::string AssetBundleUtil::GetAssetBundleUrl(const std::string& bundleName) {
    return Platform::AssetLoader::ContentRoot().string() + "/" + std::string(Platform::AssetLoader::BundleFolder) + "/" + bundleName;
}

// These two bundles are fetched before a manifest or table exists to describe them, so other
// methods use this test to skip the hash, size, dependency and cache-record steps for them.
bool AssetBundleUtil::IsSpecialBundle(std::string_view bundleName) {
    return PathComparer::Equals(bundleName, GetPlataformName()) || PathComparer::Equals(bundleName, AssetBundleTableBundleName);
}

// The first check also guards the manifest access below it: IsAssetBundleOnDisk answers false
// while no manifest is loaded.
bool AssetBundleUtil::IsBundleAndDependenciesOnDisk(const std::string& bundleName) {
    if (!IsAssetBundleOnDisk(bundleName)) return false;
    for (const std::string& dependency : State().Manifest->GetAllDependencies(bundleName)) {
        if (!IsAssetBundleOnDisk(dependency)) return false;
    }
    return true;
}

// Decides from the saved record without looking at the file. The recorded hash must equal the
// manifest's, so a bundle whose hash has changed is downloaded again. A copy that proves
// unreadable is dealt with later, in DownloadInPlaceOfDamagedCopy.
bool AssetBundleUtil::IsAssetBundleOnDisk(const std::string& bundleName) {
    const auto* entry = State().Cache.Find(bundleName);
    if (entry == nullptr || !State().Manifest) return false;
    return entry->CachedHash == State().Manifest->GetAssetBundleHash(bundleName);
}

bool AssetBundleUtil::IsAssetBundleOnMemory(const std::string& bundleName) {
    return State().CurrentlyLoadedBundles.count(bundleName) != 0;
}

bool AssetBundleUtil::DoesAssetBundleNeedsToBeDownloaded(const std::string& bundleName) {
    return !IsAssetBundleOnDisk(bundleName) && !IsAssetBundleOnMemory(bundleName);
}

LoadedBundle AssetBundleUtil::GetAssetBundleFromMemory(const std::string& bundleName) {
    auto it = State().CurrentlyLoadedBundles.find(bundleName);
    return it == State().CurrentlyLoadedBundles.end() ? nullptr : it->second;
}

void AssetBundleUtil::UnloadAssetBundleOnMemory(const LoadedBundle& bundle) {
    if (!bundle) return;
    auto& loaded = State().CurrentlyLoadedBundles;
    auto it = loaded.find(bundle->Name());
    if (it == loaded.end()) return;
    loaded.erase(it);
}

BundleInfo AssetBundleUtil::CreateBaseDownloadInfo(const std::string& name) {
    auto info = std::make_shared<CVAssetBundleDownloadBundleInfo>();
    info->AssetBundle.AssetBundleName = name;
    if (IsSpecialBundle(name)) return info;
    if (State().Manifest) info->AssetBundle.CachedHash = State().Manifest->GetAssetBundleHash(name);
    if (const auto* entry = GetAssetBundleTableEntry(name)) {
        info->AssetBundle.CheckSum = entry->CheckSum;
        info->AssetBundleFileSize = entry->Size;
    } else {
        Platform::Debug::LogError("PROBLEM WITH BUNDLE!!! " + name);
    }
    return info;
}

// Lets a new request share a fetch instead of starting a second one for the same bundle.
// PreExistingDependenciesRequest is not searched, since its infos were taken from another
// request's main or dependency slot. The info found may already be finished while its request
// waits for other bundles.
BundleInfo AssetBundleUtil::FindActiveDownloadInfo(const std::string& name) {
    for (const auto& request : State().CurrentDownloadHandlers) {
        if (request->MainBundleDownloadRequest && PathComparer::Equals(request->RequestedAssetBundleName, name)) {
            return request->MainBundleDownloadRequest;
        }
        for (const auto& dep : request->DependenciesRequests) {
            if (PathComparer::Equals(dep->AssetBundle.AssetBundleName, name)) return dep;
        }
    }
    return nullptr;
}

BundleRequest AssetBundleUtil::GetMainBundleRequest(const std::string& name) {
    auto request = std::make_shared<CVAssetBundleDownloadRequestHandler>();
    request->RequestedAssetBundleName = name;
    BundleInfo base = CreateBaseDownloadInfo(name);
    request->TotalSizeInBytes += base->AssetBundleFileSize;
    if (IsSpecialBundle(name)) {
        request->MainBundleDownloadRequest = base;
        return request;
    }
    // The bundle is already being handled for another request, so this one gets no main info and
    // only waits. ValidateRequestProgress later finds the bundle by name among the pre-existing
    // infos.
    if (BundleInfo active = FindActiveDownloadInfo(name)) {
        request->PreExistingDependenciesRequest.push_back(active);
        return request;
    }
    request->MainBundleDownloadRequest = base;
    if (!DoesAssetBundleNeedsToBeDownloaded(name)) base->LoadFromFileOrMemory = true;
    return request;
}

// A dependency that another request handles goes to the pre-existing list and is only waited for;
// the rest go to DependenciesRequests, which InitDownloadRequest starts. The size is added in both
// cases, even for a copy already on the device.
void AssetBundleUtil::AppendDependenciesToBundleRequest(CVAssetBundleDownloadRequestHandler& request) {
    if (IsSpecialBundle(request.RequestedAssetBundleName) || !State().Manifest) return;
    for (const std::string& dep : State().Manifest->GetAllDependencies(request.RequestedAssetBundleName)) {
        if (BundleInfo active = FindActiveDownloadInfo(dep)) {
            request.PreExistingDependenciesRequest.push_back(active);
            request.TotalSizeInBytes += active->AssetBundleFileSize;
            continue;
        }
        BundleInfo info = CreateBaseDownloadInfo(dep);
        if (!DoesAssetBundleNeedsToBeDownloaded(dep)) info->LoadFromFileOrMemory = true;
        request.DependenciesRequests.push_back(info);
        request.TotalSizeInBytes += info->AssetBundleFileSize;
    }
}

// The request is started before it is returned, but completion callbacks can still be attached
// right afterwards, because only UpdateRequests calls them. A running request for the same name is
// returned as the same shared object, so add to its Callback list rather than replacing it.
BundleRequest AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies(const std::string& name) {
    for (const auto& r : State().CurrentDownloadHandlers) {
        if (PathComparer::Equals(r->RequestedAssetBundleName, name)) return r;
    }
    BundleRequest request = GetMainBundleRequest(name);
    AppendDependenciesToBundleRequest(*request);
    InitDownloadRequest(request);
    return request;
}

// A newly made request comes back unstarted: UpdateRequests does not see it until
// InitDownloadRequest has put it in CurrentDownloadHandlers.
BundleRequest AssetBundleUtil::CreateDownloadRequestForBundleWithoutDependencies(const std::string& name) {
    for (const auto& r : State().CurrentDownloadHandlers) {
        if (PathComparer::Equals(r->RequestedAssetBundleName, name)) return r;
    }
    return GetMainBundleRequest(name);
}

void AssetBundleUtil::InitDownloadInfo(const BundleInfo& info) {
    if (info->LoadFromFileOrMemory) {
        if (LoadedBundle inMemory = GetAssetBundleFromMemory(info->AssetBundle.AssetBundleName)) {
            SetDownloadInfoSuccess(*info, inMemory);
            return;
        }
    }
    std::optional<Platform::Hash128> hash;
    if (!IsSpecialBundle(info->AssetBundle.AssetBundleName)) hash = info->AssetBundle.CachedHash;
    info->Request = Platform::AssetBundleFetch::Start(info->AssetBundle.AssetBundleName, hash, info->LoadFromFileOrMemory,
                                                      ManifestBytes(*info),
                                                      GetAssetBundleUrl(info->AssetBundle.AssetBundleName));
    // Listed apart from its request: if that request fails on another bundle and is removed, this
    // fetch is still polled for other requests that wait for it.
    State().ActiveInfos.push_back(info);
}

// Started keeps a second call from listing the request twice, which would run its callbacks twice.
// Pre-existing infos are not started here, as the request they came from does that. Even with
// every bundle in memory, the request finishes only in the next UpdateRequests.
void AssetBundleUtil::InitDownloadRequest(const BundleRequest& request) {
    if (request->Started) return;
    request->Started = true;
    if (request->MainBundleDownloadRequest && !request->MainBundleDownloadRequest->IsFinished &&
        !request->MainBundleDownloadRequest->Request) {
        InitDownloadInfo(request->MainBundleDownloadRequest);
    }
    for (const auto& dep : request->DependenciesRequests) {
        if (!dep->IsFinished && !dep->Request) InitDownloadInfo(dep);
    }
    State().CurrentDownloadHandlers.push_back(request);
    UpdateDownloadRequest(*request);
}

// A shared bundle counts once for each request that holds it. If A has 10 bytes, B has 20 and both
// depend on C with 5, the requests total 15 and 25 and the aggregator 40; progress is summed the
// same way, so the two stay comparable. An empty list of names completes with no bundles at the
// next UpdateRequests.
BundleAggregator AssetBundleUtil::CreateMultipleDownloadRequest(const std::vector<std::string>& names,
                                                                bool withDependencies) {
    auto aggregator = std::make_shared<CVAssetBundleDownloadRequestAggregator>();
    for (const auto& name : names) {
        BundleRequest r = withDependencies ? CreateDownloadRequestForBundleWithDependencies(name)
                                           : CreateDownloadRequestForBundleWithoutDependencies(name);
        aggregator->AllRequests.push_back(r);
        aggregator->TotalSizeInBytes += r->TotalSizeInBytes;
    }
    State().CurrentAggregators.push_back(aggregator);
    return aggregator;
}

BundleAggregator AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies(const std::vector<std::string>& names) {
    return CreateMultipleDownloadRequest(names, true);
}

BundleAggregator AssetBundleUtil::CreateMultipleDownloadRequestWithoutDependencies(
    const std::vector<std::string>& names) {
    return CreateMultipleDownloadRequest(names, false);
}

// Progress is set to the table's size, not to the bytes received, so that sums over infos match
// totals built from the same sizes.
void AssetBundleUtil::SetDownloadInfoSuccess(CVAssetBundleDownloadBundleInfo& info, LoadedBundle bundle) {
    State().CurrentlyLoadedBundles[info.AssetBundle.AssetBundleName] = bundle;
    info.LoadedAssetBundle = std::move(bundle);
    info.IsFinished = true;
    info.PercentageComplete = 1.0f;
    info.ProgressInBytes = info.AssetBundleFileSize;
    info.Request.reset();
}

void AssetBundleUtil::SetDownloadInfoError(const std::string& message, CVAssetBundleDownloadBundleInfo& info,
                                           bool forcedNetwork) {
    info.ErrorMessage = message;
    info.ResultedInError = true;
    // Has to be read before Request is reset below, since the fetch holds the answer.
    info.IsNetworkError = forcedNetwork || (info.Request && info.Request->IsNetworkError());
    info.IsFinished = true;
    info.PercentageComplete = 0.0f;
    info.ProgressInBytes = 0.0f;
    info.Request.reset();
}

void AssetBundleUtil::UpdateAssetBundleDownloadInfo(CVAssetBundleDownloadBundleInfo& info) {
    if (info.IsFinished || !info.Request) return;
    info.Request->Poll();
    if (!info.Request->Error().empty()) {
        if (DownloadInPlaceOfDamagedCopy(info)) return;
        const std::string name = info.AssetBundle.AssetBundleName;
        SetDownloadInfoError(info.LoadFromFileOrMemory ? "Error loading bundle from file! Bundle name: " + name + "."
                                                       : info.Request->Error(),
                             info, false);
        return;
    }
    info.ProgressInBytes = static_cast<float>(info.Request->DownloadedBytes());
    info.PercentageComplete = info.AssetBundleFileSize > 0.0f ? info.ProgressInBytes / info.AssetBundleFileSize : 0.0f;
    if (!info.Request->IsDone()) return;
    LoadedBundle bundle = info.Request->Bundle();
    if (!bundle) {
        if (DownloadInPlaceOfDamagedCopy(info)) return;
        // The fetch itself reported no error here, so true is passed to have the unreadable data
        // counted as a network error.
        SetDownloadInfoError("The download was completed, but we couldn't parse the downloaded data. Asset bundle name: " +
                                 info.AssetBundle.AssetBundleName,
                             info, true);
        return;
    }
    // Only a downloaded bundle is recorded, and only once it has opened, so a download that cannot
    // be parsed adds no record. A replacement for a damaged copy is recorded too, because its
    // LoadFromFileOrMemory has been cleared.
    const bool record = !info.LoadFromFileOrMemory;
    const std::string name = info.AssetBundle.AssetBundleName;
    const Platform::Hash128 hash = info.AssetBundle.CachedHash;
    SetDownloadInfoSuccess(info, bundle);
    if (record) AddOrUpdateCacheEntry(name, hash);
}

// Turns a failed load from the device into a download within the same info, so requests that hold
// the info simply keep waiting. It happens once per info: the two flags set below make a second
// failure count as an error.
bool AssetBundleUtil::DownloadInPlaceOfDamagedCopy(CVAssetBundleDownloadBundleInfo& info) {
    const std::string name = info.AssetBundle.AssetBundleName;
    if (!info.LoadFromFileOrMemory || info.DownloadingAfterDamagedCopy || IsSpecialBundle(name)) return false;
    // Without a bundle server the download would open the same files again.
    if (!Platform::AssetBundleFetch::IsRemote() && info.Request->ReadFromDisk()) return false;
    Platform::Debug::LogWarning("The device's copy of bundle " + name + " cannot be read (" + info.Request->Error() +
                                "); it is downloaded again");
    // The record is removed and saved before the new download starts, so if that fails as well,
    // the bundle is not taken as present on the next run.
    State().Cache.Remove(name);
    SaveCache(State().Cache);
    // From here the info counts as a download. With 70 bytes already to fetch and a damaged copy
    // of 30, the request's GetTotalInternetDownloadSizeInBytes rises from 70 to 100.
    info.LoadFromFileOrMemory = false;
    info.DownloadingAfterDamagedCopy = true;
    info.ProgressInBytes = 0.0f;
    info.PercentageComplete = 0.0f;
    info.Request = Platform::AssetBundleFetch::Start(name, info.AssetBundle.CachedHash, false, ManifestBytes(info));
    return true;
}

// Adds the bytes of downloaded infos only, but divides by the size of all the request's bundles.
// With 30 bytes on the device and 70 to fetch, the ratio climbs to 0.7 until
// ValidateRequestProgress sets it to 1. UpdateCallback runs before that step, so take completion
// from Callback, not from a ratio of 1.
void AssetBundleUtil::UpdateDownloadRequest(CVAssetBundleDownloadRequestHandler& request) {
    float sum = 0.0f;
    for (const auto& dep : request.DependenciesRequests) {
        if (!dep->LoadFromFileOrMemory) sum += dep->ProgressInBytes;
    }
    for (const auto& pre : request.PreExistingDependenciesRequest) {
        if (!pre->LoadFromFileOrMemory) sum += pre->ProgressInBytes;
    }
    if (request.MainBundleDownloadRequest && !request.MainBundleDownloadRequest->LoadFromFileOrMemory) {
        sum += request.MainBundleDownloadRequest->ProgressInBytes;
    }
    request.PercentageComplete = request.TotalSizeInBytes > 0.0f ? sum / request.TotalSizeInBytes : 0.0f;
    request.ProgressInBytes = sum;
    if (request.UpdateCallback) request.UpdateCallback();
}

// A failed dependency ends the request at once, even while others are loading; a failed main
// bundle is noticed only after all dependencies have finished. Success needs every info finished
// without error, so the main bundle is handed over with the dependencies it waited for already
// loaded.
void AssetBundleUtil::ValidateRequestProgress(CVAssetBundleDownloadRequestHandler& request) {
    auto fail = [&request](std::string message) {
        request.ErrorMessage = std::move(message);
        request.ResultedInError = true;
        request.IsFinished = true;
        request.PercentageComplete = 0.0f;
        request.ProgressInBytes = 0.0f;
    };
    bool unfinished = false;
    for (const auto& dep : request.DependenciesRequests) {
        if (dep->ResultedInError) {
            fail("Error downloading a dependecy of " + request.RequestedAssetBundleName +
                 ". Dependency error: " + dep->ErrorMessage);
            return;
        }
        unfinished = unfinished || !dep->IsFinished;
    }
    for (const auto& pre : request.PreExistingDependenciesRequest) {
        if (pre->ResultedInError) {
            fail("Error downloading a pre existing dependecy request of " + request.RequestedAssetBundleName +
                 ". Dependency error: " + pre->ErrorMessage);
            return;
        }
        unfinished = unfinished || !pre->IsFinished;
    }
    if (unfinished) return;
    LoadedBundle result;
    if (const BundleInfo& main = request.MainBundleDownloadRequest) {
        if (main->ResultedInError) {
            fail("Error during the main asset bundle request. Asset bundle name: " + request.RequestedAssetBundleName +
                 ". Error message: " + main->ErrorMessage + ".");
            return;
        }
        if (!main->IsFinished) return;
        result = main->LoadedAssetBundle;
    } else {
        // Without a main info, the bundle was already being handled for another request when this
        // one was made, so the result has to be looked up by name.
        auto find = [&request](const std::vector<BundleInfo>& infos) -> LoadedBundle {
            for (const auto& i : infos) {
                if (PathComparer::Equals(i->AssetBundle.AssetBundleName, request.RequestedAssetBundleName)) {
                    return i->LoadedAssetBundle;
                }
            }
            return nullptr;
        };
        result = find(request.DependenciesRequests);
        if (!result) result = find(request.PreExistingDependenciesRequest);
        if (!result) {
            fail("Error during the asset bundle download. Asset bundle name: " + request.RequestedAssetBundleName);
            return;
        }
    }
    request.MainLoadedBundle = std::move(result);
    request.IsFinished = true;
    request.PercentageComplete = 1.0f;
    request.ProgressInBytes = request.TotalSizeInBytes;
}

// The order of the three passes lets a fetch that ends in this call complete its request, and then
// its aggregator, in the same call rather than in later frames.
void AssetBundleUtil::UpdateRequests() {
    MemoryState& s = State();
    // Every running fetch first, whoever started it.
    std::vector<BundleInfo> infos;
    infos.swap(s.ActiveInfos);
    for (const auto& info : infos) {
        UpdateAssetBundleDownloadInfo(*info);
        if (!info->IsFinished) s.ActiveInfos.push_back(info);
    }
    for (std::size_t i = s.CurrentDownloadHandlers.size(); i-- > 0;) {
        // Callbacks can change this list. Requests they start are appended and wait for the next
        // call. If one calls Release at index 2 of three, the list is empty and indexes 1 and 0
        // are skipped.
        if (i >= s.CurrentDownloadHandlers.size()) continue;
        BundleRequest request = s.CurrentDownloadHandlers[i];
        UpdateDownloadRequest(*request);
        ValidateRequestProgress(*request);
        if (!request->IsFinished) continue;
        // Removed before its callbacks run, so a callback that asks for the same bundle gets a new
        // request, not this finished one. The local pointer keeps this one alive meanwhile.
        s.CurrentDownloadHandlers.erase(s.CurrentDownloadHandlers.begin() + static_cast<std::ptrdiff_t>(i));
        if (request->ResultedInError) {
            if (request->ErrorCallback) request->ErrorCallback(*request);
        } else {
            // A copy, because a callback may change the request's own list while it is being
            // walked.
            const auto callbacks = request->Callback;
            for (const auto& cb : callbacks) {
                if (cb) cb(request->MainLoadedBundle);
            }
        }
    }
    for (std::size_t i = s.CurrentAggregators.size(); i-- > 0;) {
        if (i >= s.CurrentAggregators.size()) continue;
        BundleAggregator agg = s.CurrentAggregators[i];
        if (!agg->IsFinished) {
            float progress = 0.0f;
            for (const auto& r : agg->AllRequests) progress += r->ProgressInBytes;
            agg->ProgressInBytes = progress;
            agg->PercentageComplete = agg->TotalSizeInBytes > 0.0f ? progress / agg->TotalSizeInBytes : 0.0f;
            if (agg->UpdateCallback) agg->UpdateCallback();
            bool all = true;
            for (const auto& r : agg->AllRequests) {
                // With IgnoreRequestErrors a failed request merely counts as finished. Otherwise
                // the first failure found ends the aggregator, while its other requests carry on
                // in their own list.
                if (r->ResultedInError && !agg->IgnoreRequestErrors) {
                    agg->ErrorMessage = "One of the aggregator's request resulted in error. Assetbundle that resulted in error: " +
                                        r->RequestedAssetBundleName;
                    agg->ResultedInError = true;
                    agg->IsFinished = true;
                    agg->PercentageComplete = 0.0f;
                    agg->ProgressInBytes = 0.0f;
                    break;
                }
                all = all && r->IsFinished;
            }
            // A failed aggregator stays failed: it is not also completed below.
            if (!agg->ResultedInError && all) {
                agg->LoadedBundles.clear();
                // One slot per request, in the order of AllRequests, so callers can match bundles
                // to the names they passed. An ignored failure leaves an empty slot, which a
                // callback has to check for.
                for (const auto& r : agg->AllRequests) agg->LoadedBundles.push_back(r->MainLoadedBundle);
                agg->IsFinished = true;
                agg->PercentageComplete = 1.0f;
                agg->ProgressInBytes = agg->TotalSizeInBytes;
            }
        }
        if (!agg->IsFinished) continue;
        s.CurrentAggregators.erase(s.CurrentAggregators.begin() + static_cast<std::ptrdiff_t>(i));
        if (agg->ResultedInError) {
            if (agg->ErrorCallback) agg->ErrorCallback(*agg);
        } else {
            const auto callbacks = agg->Callback;
            for (const auto& cb : callbacks) {
                if (cb) cb(agg->LoadedBundles);
            }
        }
    }
}

bool AssetBundleUtil::DidRequestHandlerResultedInNetworkError(const CVAssetBundleDownloadRequestHandler& request) {
    if (request.MainBundleDownloadRequest && request.MainBundleDownloadRequest->IsNetworkError) return true;
    return std::any_of(request.DependenciesRequests.begin(), request.DependenciesRequests.end(),
                       [](const BundleInfo& i) { return i->IsNetworkError; });
}

bool AssetBundleUtil::DidRequestHandlerAggregatorResultedInNetworkError(const CVAssetBundleDownloadRequestAggregator& agg) {
    return std::any_of(agg.AllRequests.begin(), agg.AllRequests.end(),
                       [](const BundleRequest& r) { return DidRequestHandlerResultedInNetworkError(*r); });
}

namespace {

// Size and progress share this one filter, so both figures cover the same infos.
template <class F>
void ForInternetInfos(const CVAssetBundleDownloadRequestHandler& r, F f) {
    if (r.MainBundleDownloadRequest && !r.MainBundleDownloadRequest->LoadFromFileOrMemory) f(*r.MainBundleDownloadRequest);
    for (const auto& i : r.DependenciesRequests) {
        if (!i->LoadFromFileOrMemory) f(*i);
    }
    for (const auto& i : r.PreExistingDependenciesRequest) {
        if (!i->LoadFromFileOrMemory) f(*i);
    }
}

}  // namespace

// Rounds up once, after adding: 10.4 and 20.3 give 30.7 and so 31, not 11 plus 21.
std::uint64_t AssetBundleUtil::GetTotalInternetDownloadSizeInBytes(const CVAssetBundleDownloadRequestHandler& r) {
    float sum = 0.0f;
    ForInternetInfos(r, [&sum](const CVAssetBundleDownloadBundleInfo& i) { sum += i.AssetBundleFileSize; });
    return Ceil(sum);
}

std::uint64_t AssetBundleUtil::GetInternetDownloadProgressInBytes(const CVAssetBundleDownloadRequestHandler& r) {
    float sum = 0.0f;
    ForInternetInfos(r, [&sum](const CVAssetBundleDownloadBundleInfo& i) { sum += i.ProgressInBytes; });
    return Ceil(sum);
}

// Each request is rounded before it is added, and a dependency shared by two requests counts in
// both. Compare the result only with GetInternetDownloadProgressInBytes for the same aggregator,
// which counts alike.
std::uint64_t AssetBundleUtil::GetTotalInternetDownloadSizeInBytes(const CVAssetBundleDownloadRequestAggregator& agg) {
    std::uint64_t sum = 0;
    for (const auto& r : agg.AllRequests) sum += GetTotalInternetDownloadSizeInBytes(*r);
    return sum;
}

std::uint64_t AssetBundleUtil::GetInternetDownloadProgressInBytes(const CVAssetBundleDownloadRequestAggregator& agg) {
    std::uint64_t sum = 0;
    for (const auto& r : agg.AllRequests) sum += GetInternetDownloadProgressInBytes(*r);
    return sum;
}

// The total alone picks the unit, so it does not change while the download runs. For 524288 of
// 3145728 bytes, the total passes 1048576 and both numbers are divided by that, giving "0.50 MB /
// 3.00 MB". A total of exactly 1024 already shows as KB.
std::string AssetBundleUtil::GetStringDownloadProgress(std::uint64_t downloaded, std::uint64_t total) {
    float divisor = 1.0f;
    const char* unit = "B";
    if (total >= 1073741824ull) {
        divisor = 1073741824.0f;
        unit = "GB";
    } else if (total >= 1048576ull) {
        divisor = 1048576.0f;
        unit = "MB";
    } else if (total >= 1024ull) {
        divisor = 1024.0f;
        unit = "KB";
    }
    const float d = static_cast<float>(downloaded) / divisor;
    const float t = static_cast<float>(total) / divisor;
    return Platform::Format::Fixed(d, 2) + " " + unit + " / " + Platform::Format::Fixed(t, 2) + " " + unit;
}

// Reports its outcome only through the two Loaded flags. Check both once it has ended, because the
// manifest may load and the table still fail.
Platform::Task AssetBundleUtil::Init() {
    // A stored value outside the three profiles is kept as it is: it loads like the two small ones
    // (only FullAtStartup downloads everything) and is reported as its number.
    DownloadProfile = static_cast<AssetDownloadProfile>(Platform::PlayerPrefs::GetInt(DownloadProfileKey, 0));
    CreateMemoryState();
    // The fresh state holds no manifest or table yet: a caller waiting on these flags must wait for
    // this run's downloads, not read an earlier run's success.
    LoadedManifestCorrectly = false;
    LoadedAssetBundleTableCorrectly = false;
    // Without a pump calling UpdateRequests, the waiting loops below would not end.
    AssetBundlePump::Ensure();
    BundleRequest manifest = CreateDownloadRequestForBundleWithDependencies(GetPlataformName());
    while (!manifest->IsFinished) co_yield nullptr;
    if (manifest->ResultedInError || !manifest->MainLoadedBundle) {
        LoadedManifestCorrectly = false;
        co_return;
    }
    auto loadedManifest = manifest->MainLoadedBundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    if (!loadedManifest) {
        Platform::Debug::LogError(loadedManifest.Error);
        LoadedManifestCorrectly = false;
        co_return;
    }
    // Stored before its flag is set, so whoever waits for the flag finds the manifest in place.
    // From here on, requests for ordinary bundles can look up their hashes and dependencies.
    State().Manifest = loadedManifest.Asset;
    Platform::Debug::Log("MANIFEST DONWLOAD SUCESS!!");
    LoadedManifestCorrectly = true;
    BundleRequest table = CreateDownloadRequestForBundleWithDependencies(std::string(AssetBundleTableBundleName));
    while (!table->IsFinished) co_yield nullptr;
    if (table->ResultedInError || !table->MainLoadedBundle) {
        LoadedAssetBundleTableCorrectly = false;
        co_return;
    }
    auto loadedTable = table->MainLoadedBundle->LoadAsset<AssetBundleLookupTable>("AssetBundleTable");
    if (!loadedTable) Platform::Debug::LogError(loadedTable.Error);
    // Assigned whether or not the load worked; the flag below carries the result.
    State().Table = loadedTable.Asset;
    LoadedAssetBundleTableCorrectly = static_cast<bool>(loadedTable);
}

}  // namespace Corvane::Assets
