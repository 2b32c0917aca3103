#include "platform/assets/AssetBundleFetch.h"

#include <algorithm>

namespace Platform {

std::shared_ptr<AssetBundleFetch> AssetBundleFetch::Start(const std::string& bundleName,
                                                          std::optional<Hash128> expectedHash) {
    auto fetch = std::make_shared<AssetBundleFetch>();
    fetch->name_ = bundleName;
    fetch->expected_ = expectedHash;
    if (auto it = faults_.find(bundleName); it != faults_.end()) {
        fetch->fault_ = it->second;
        faults_.erase(it);
    }
    if (started_.size() < 10000) started_.push_back(bundleName);
    return fetch;
}

void AssetBundleFetch::Poll() {
    if (done_) return;
    done_ = true;
    if (fault_) {
        error_ = fault_->Error;
        networkError_ = fault_->Network;
        return;
    }
    std::string reason;
    auto bundle = AssetBundle::Open(name_, &reason);
    if (!bundle) {
        error_ = reason;
        return;
    }
    if (expected_ && bundle->ContentHash() != *expected_) {
        error_ = "Bundle '" + name_ + "': its content does not match the expected hash " + expected_->ToString();
        networkError_ = true;
        return;
    }
    downloaded_ = bundle->SizeInBytes();
    bundle_ = std::move(bundle);
}

int AssetBundleFetch::CountOf(const std::string& bundleName) {
    return static_cast<int>(std::count(started_.begin(), started_.end(), bundleName));
}

void AssetBundleFetch::FailNext(const std::string& bundleName, std::string error, bool networkError) {
    faults_[bundleName] = Fault{std::move(error), networkError};
}

void AssetBundleFetch::Reset() {
    started_.clear();
    faults_.clear();
}

}  // namespace Platform
