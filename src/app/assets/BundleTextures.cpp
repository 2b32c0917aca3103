/*
 * Asks the asset manager for a bundle and, from its callback, reports the asset's name as the
 * texture once the bundle is found to hold it in either form.
 */
#include "app/assets/BundleTextures.h"

#include "app/assets/CVAssetManager.h"
#include "platform/log/LogSink.h"

namespace Corvane::Assets {

void BundleTextures::Load(const std::string& bundleName, const std::string& assetName,
                          std::function<void(const std::string& texture)> loaded) {
    CVAssetManager::LoadAssetBundle(bundleName, [assetName, loaded = std::move(loaded)](LoadedBundle bundle) {
        // The null test comes first because the other two calls go through the pointer.
        if (bundle == nullptr || (!bundle->Contains(assetName) && !bundle->ContainsBytes(assetName))) {
            Platform::Debug::LogWarning("Texture " + assetName + " is not in the bundle " +
                                        (bundle != nullptr ? bundle->Name() : std::string()));
            return;
        }
        if (loaded) loaded(assetName);
    });
}

}  // namespace Corvane::Assets
