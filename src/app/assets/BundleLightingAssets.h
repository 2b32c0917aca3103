#pragma once

#include <memory>
#include <string>

#include "level/presentation/lighting/ILightingAssets.h"

namespace Corvane::Assets {

// Vertex lighting's lightmaps out of the asset bundles: the current location's assets bundle, and a
// lightmap texture by name once its bundle is loaded.
class BundleLightingAssets final : public Gameplay::Lighting::ILightingAssets {
public:
    std::string CurrentLocationBundleName() const override;
    // A texture the bundle does not hold, or a bundle that fails to load, leaves *out empty with an error
    // logged; the lighting then goes on without that lightmap.
    Platform::Task LoadTexture(std::string bundle, std::string name, bool withDependencies,
                               std::shared_ptr<Platform::Texture2D>* out) override;
    // The engine's unloading of what nothing refers to, as the asset manager asks it.
    void UnloadUnusedAssets() override;
};

}  // namespace Corvane::Assets
