#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Platform {

// Outcome of loading an asset: the asset, or a readable error naming it. Assets are shared because
// they stay loaded for the run and several holders keep them.
template <class T>
struct AssetResult {
    std::shared_ptr<T> Asset;
    std::string Error;

    static AssetResult Ok(std::shared_ptr<T> asset) { return AssetResult{std::move(asset), {}}; }
    static AssetResult Fail(std::string error) { return AssetResult{nullptr, std::move(error)}; }

    explicit operator bool() const { return Asset != nullptr; }
};

}  // namespace Platform
