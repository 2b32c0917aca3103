/*
 * Brings one bundle in, from disk or over HTTP, as a small state machine. Start decides the source
 * and sends the request if there is one; Poll then has to be called until IsDone, and hands over
 * to OpenFolder or FinishRemote once. Both set the bundle as their last step, so it is non-null
 * only after success, and otherwise the error text says why. The remote's settings, the planned
 * failures and the fetch records are static and shared by all fetches, with no locking here.
 */
#include "platform/assets/AssetBundleFetch.h"

#include <algorithm>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/BundlePack.h"
#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpRequestData.h"
#include "platform/text/Format.h"

namespace Platform {

std::size_t AssetBundleFetch::MostPackBytes(std::uint64_t manifestBytes) {
    constexpr std::uint64_t headroom = 64u * 1024u;
    const std::uint64_t most = HttpRequestData{}.MaxResponseBytes;
    // For 1 MiB of files this gives 1048576 + 131072 + 65536 = 1245184 bytes, unless the request's
    // own default limit is lower.
    return static_cast<std::size_t>(std::min(most, manifestBytes + manifestBytes / 8u + headroom));
}

std::shared_ptr<AssetBundleFetch> AssetBundleFetch::Start(const std::string& bundleName,
                                                          std::optional<Hash128> expectedHash, bool fromDeviceCache,
                                                          std::uint64_t manifestBytes,
                                                          const std::filesystem::path& location) {
    auto fetch = std::make_shared<AssetBundleFetch>();
    fetch->name_ = bundleName;
    fetch->expected_ = expectedHash;
    if (auto it = faults_.find(bundleName); it != faults_.end()) {
        fetch->fault_ = it->second;
        // A planned failure is used up by the fetch that takes it, so the next fetch of the same
        // name runs normally.
        faults_.erase(it);
    }
    // The record stops growing at 10000 entries, and from then on CountOf and Total stand still.
    if (started_.size() < 10000) started_.push_back(bundleName);
    // No folder and no request are set here. The first Poll reports the planned fault, or
    // OpenFolder finds the empty folder and reports an invalid name, so even these failures arrive
    // through Poll and not from Start.
    if (fetch->fault_ || !AssetLoader::IsSafeRelativePath(bundleName)) return fetch;
    if (remoteUrl_.empty()) {
        fetch->folder_ = location.empty() ? AssetLoader::BundleRoot() / bundleName : location;
    } else if (fromDeviceCache) {
        fetch->folder_ = cacheRoot_ / bundleName;
    } else {
        if (downloads_.size() < 10000) downloads_.push_back(bundleName);
        HttpRequestData data = HttpRequestData::Get(remoteUrl_ + bundleName);
        data.StallSeconds = stallSeconds_;
        data.MinBytesPerSecond = MinBytesPerSecond;
        // A size of 0 means the table names none, and the request keeps its default limit.
        if (manifestBytes > 0) data.MaxResponseBytes = MostPackBytes(manifestBytes);
        fetch->request_ = Http::Send(std::move(data));
    }
    return fetch;
}

void AssetBundleFetch::Poll() {
    if (done_) return;
    if (request_) {
        downloaded_ = request_->ReceivedBytes();
        if (!request_->IsDone()) return;
        // Set before the outcome is worked out, as FinishRemote leaves by several returns and must
        // not run again on a later Poll.
        done_ = true;
        FinishRemote();
        return;
    }
    done_ = true;
    if (fault_) {
        error_ = fault_->Error;
        networkError_ = fault_->Network;
        return;
    }
    OpenFolder();
}

void AssetBundleFetch::OpenFolder() {
    std::error_code ec;
    if (folder_.empty()) {
        error_ = "Bundle '" + name_ + "': invalid bundle name";
        return;
    }
    if (!std::filesystem::is_directory(folder_, ec)) {
        error_ = "Bundle '" + name_ + "': not found at " + folder_.string();
        return;
    }
    auto bundle = std::make_shared<AssetBundle>(name_, folder_);
    // Files on this machine that do not match: reading them again reads the same bytes, so this is no
    // connection fault that a retry could mend.
    if (expected_ && bundle->ContentHash() != *expected_) {
        error_ = "Bundle '" + name_ + "': its content does not match the expected hash " + expected_->ToString();
        return;
    }
    // Nothing was transferred, but the folder's size is reported so that progress counted in bytes
    // still reaches its total.
    downloaded_ = bundle->SizeInBytes();
    bundle_ = std::move(bundle);
}

void AssetBundleFetch::FinishRemote() {
    const std::string label = "Bundle '" + name_ + "'";
    // Tested ahead of HasError so that a timeout gets its own wording; the rfind with position 0
    // is a test for a prefix.
    if (request_->IsTimedOut()) {
        // A stall says nothing came; a trickle that outlived its deadline says how long it had.
        error_ = request_->Error().rfind("Answer not complete", 0) == 0
                     ? label + ": " + request_->Error()
                     : label + ": no answer within " + Format::General(stallSeconds_) + " seconds";
        networkError_ = true;
        return;
    }
    if (request_->HasError()) {
        error_ = label + ": " + (request_->Error().empty() ? "HTTP " + std::to_string(request_->Status()) : request_->Error());
        // A 503 counts as a connection error and a 404 does not, since asking again would hardly
        // change a refusal.
        networkError_ = request_->IsTransportError() || request_->Status() >= 500;
        return;
    }
    std::vector<BundlePack::File> files;
    std::string problem;
    if (!BundlePack::Unpack(request_->Body(), files, problem)) {
        error_ = label + ": " + problem;
        networkError_ = true;  // a spoilt transfer: fetching again may help
        return;
    }
    const std::filesystem::path folder = cacheRoot_ / name_;
    if (!BundlePack::WriteFolder(folder, files, problem)) {
        // The connection flag stays false: the pack arrived whole, and it is this machine's disk
        // that failed.
        error_ = label + ": " + problem;
        return;
    }
    auto bundle = std::make_shared<AssetBundle>(name_, folder);
    // Hashes the files just written, not the pack in memory, so a fault in writing them shows up
    // here too.
    if (expected_ && bundle->ContentHash() != *expected_) {
        error_ = label + ": its content does not match the expected hash " + expected_->ToString();
        networkError_ = true;
        return;
    }
    downloaded_ = request_->Body().size();
    bundle_ = std::move(bundle);
}

// Call this while no download is running: a request keeps the stall time it was sent with, but
// FinishRemote reads the cache folder and the stall time anew when it ends.
void AssetBundleFetch::SetRemote(std::string baseUrl, std::filesystem::path cacheRoot, double stallSeconds) {
    remoteUrl_ = std::move(baseUrl);
    cacheRoot_ = std::move(cacheRoot);
    stallSeconds_ = stallSeconds > 0.0 ? stallSeconds : DefaultStallSeconds;
}

void AssetBundleFetch::ClearRemote() {
    remoteUrl_.clear();
    cacheRoot_.clear();
    stallSeconds_ = DefaultStallSeconds;
}

int AssetBundleFetch::DownloadsOf(const std::string& bundleName) {
    return static_cast<int>(std::count(downloads_.begin(), downloads_.end(), bundleName));
}

int AssetBundleFetch::CountOf(const std::string& bundleName) {
    return static_cast<int>(std::count(started_.begin(), started_.end(), bundleName));
}

void AssetBundleFetch::FailNext(const std::string& bundleName, std::string error, bool networkError) {
    // A second plan for the same name replaces the first; plans do not queue up.
    faults_[bundleName] = Fault{std::move(error), networkError};
}

void AssetBundleFetch::Reset() {
    started_.clear();
    downloads_.clear();
    faults_.clear();
    ClearRemote();
}

}  // namespace Platform
