#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Hash128.h"

namespace Platform {

class HttpRequest;

// The engine's fetch of one bundle: polled once per frame, it reports its progress in bytes, and ends
// with the opened bundle or an error text and a connection-error flag. Bundles are read from disk (the
// folders under the content folder's "bundles") or, with a remote set, downloaded over HTTP; a fetch
// finishes on a later poll than the one that started it, so a requester never sees its bundle within
// the call that asked for it. With an expected hash the bundle's content is checked before use: a
// downloaded bundle whose files do not hash to it fails as a connection error (a spoilt transfer, so
// the game offers to fetch it again); files on this machine that do not (the device's cache, or the
// content folder without a remote) fail as a load error, since reading them again reads the same.
//
// With a remote set, a bundle comes from `<baseUrl><name>` (a BundlePack) and is kept in the cache
// folder, one folder per bundle; a fetch from the device's cache opens that folder without asking the
// server. A transport failure or a server error (5xx) is a connection error, any other refusal or an
// unreadable pack a load error.
//
// Every fetch is recorded, and tests may make the next fetch of a name fail.
class AssetBundleFetch {
public:
    // `fromDeviceCache`: the bundle is already held on the device (the cache folder when remote).
    // `manifestBytes`: the size the bundle table gives for it (0 when it names none): a download may
    // declare and bring no more than the pack of that size (`MostPackBytes`), and ends there.
    // `location`: the folder the build keeps the bundle in, read without a remote (empty: the content
    // folder's "bundles" joined with the name).
    static std::shared_ptr<AssetBundleFetch> Start(const std::string& bundleName, std::optional<Hash128> expectedHash,
                                                   bool fromDeviceCache = false, std::uint64_t manifestBytes = 0,
                                                   const std::filesystem::path& location = {});
    // The most bytes the pack of a bundle whose files hold `manifestBytes` may take: its files, and for
    // the names and sizes of its files an eighth more and 64 KiB.
    static std::size_t MostPackBytes(std::uint64_t manifestBytes);

    void Poll();
    bool IsDone() const { return done_; }
    const std::string& Error() const { return error_; }
    bool IsNetworkError() const { return networkError_; }
    std::uint64_t DownloadedBytes() const { return downloaded_; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    const std::string& Name() const { return name_; }
    // The fetch opened a folder on this machine rather than asking a server.
    bool ReadFromDisk() const { return !request_ && !fault_ && !folder_.empty(); }

    // Fetches that went to the server, by bundle name (a fetch from the device's cache is not one).
    static int DownloadsOf(const std::string& bundleName);
    static int CountOf(const std::string& bundleName);
    static int Total() { return static_cast<int>(started_.size()); }
    static void FailNext(const std::string& bundleName, std::string error, bool networkError);
    // Forgets the fetch record, the planned failures and the remote.
    static void Reset();

    // A download during which no byte arrives for this long (the connection included) fails as a
    // connection error; a large bundle that keeps arriving is not cut short.
    static constexpr double DefaultStallSeconds = 15.0;
    // However steadily it trickles, a download ends within its stall plus a second for each of these
    // bytes of its declared size (or of what has arrived, when more; never past the most its pack may
    // take): 16 KiB a second, so a bundle of 1 MiB has 79 seconds.
    static constexpr double MinBytesPerSecond = 16.0 * 1024.0;
    // `baseUrl` ends in a slash ("http://127.0.0.1:8080/assets/Android/"); `stallSeconds` above 0.
    static void SetRemote(std::string baseUrl, std::filesystem::path cacheRoot,
                          double stallSeconds = DefaultStallSeconds);
    static double StallSeconds() { return stallSeconds_; }
    static void ClearRemote();
    static bool IsRemote() { return !remoteUrl_.empty(); }
    static const std::string& RemoteUrl() { return remoteUrl_; }

private:
    struct Fault {
        std::string Error;
        bool Network = false;
    };
    std::string name_;
    std::optional<Hash128> expected_;
    bool done_ = false;
    bool networkError_ = false;
    std::string error_;
    std::uint64_t downloaded_ = 0;
    std::shared_ptr<AssetBundle> bundle_;
    std::optional<Fault> fault_;
    std::shared_ptr<HttpRequest> request_;
    std::filesystem::path folder_;

    void FinishRemote();
    void OpenFolder();

    static inline std::vector<std::string> started_;
    static inline std::vector<std::string> downloads_;
    static inline std::unordered_map<std::string, Fault> faults_;
    static inline std::string remoteUrl_;
    static inline std::filesystem::path cacheRoot_;
    static inline double stallSeconds_ = DefaultStallSeconds;
};

}  // namespace Platform
