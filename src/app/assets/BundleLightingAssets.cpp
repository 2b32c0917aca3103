/*
 * Loads a bundle through the asset manager, waits for it step by step and makes a texture object
 * for a lightmap name the bundle holds. The bundle passes from the manager's callback to the
 * waiting task through one shared slot.
 */
#include "app/assets/BundleLightingAssets.h"

#include "app/assets/CVAssetManager.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/log/LogSink.h"
#include "platform/render/Texture2D.h"

namespace Corvane::Assets {

std::string BundleLightingAssets::CurrentLocationBundleName() const {
    const Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
    return location != nullptr ? location->AssetsAssetBundleName : std::string();
}

// The names are taken by value because the task outlives the call that made it. What out points to
// must live as long as the task, since it is written again after the wait.
Platform::Task BundleLightingAssets::LoadTexture(std::string bundle, std::string name, bool withDependencies,
                                                 std::shared_ptr<Platform::Texture2D>* out) {
    *out = nullptr;
    // The bundle arrives through the callback; the callback holds only this shared slot, so a load
    // that ends after the waiting task is gone writes nowhere that matters.
    auto loaded = std::make_shared<LoadedBundle>();
    auto keep = [loaded](LoadedBundle b) { *loaded = std::move(b); };
    BundleRequest request = withDependencies ? CVAssetManager::LoadAssetBundle(bundle, keep)
                                             : CVAssetManager::LoadAssetBundleWithoutDependencies(bundle, keep);
    // The error flag is tested so that a failed load leaves the loop; the slot is then still null
    // and the check below ends the task.
    while (request != nullptr && !request->IsFinished && !request->ResultedInError && *loaded == nullptr) {
        co_yield nullptr;
    }
    const Platform::AssetBundle* opened = loaded->get();
    if (opened == nullptr || !(opened->Contains(name) || opened->ContainsBytes(name))) {
        Platform::Debug::LogError("Lightmap '" + name + "' could not be loaded from the asset bundle '" + bundle + "'");
        co_return;
    }
    *out = std::make_shared<Platform::Texture2D>(Platform::Texture2D{name});
}

void BundleLightingAssets::UnloadUnusedAssets() { CVAssetManager::UnloadUnusedAssets(); }

}  // namespace Corvane::Assets
