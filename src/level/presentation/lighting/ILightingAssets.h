#pragma once

#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace Platform {
struct Texture2D;
}

namespace Corvane::Gameplay::Lighting {

// What vertex lighting needs of the asset side above it: the current location's asset bundle, the
// frame-stepped load of a lightmap texture by name, and the unloading of assets nothing uses.
// Start-up installs the implementation; without one, lightmaps are known by name only.
class ILightingAssets {
public:
    virtual ~ILightingAssets() = default;
    virtual std::string CurrentLocationBundleName() const = 0;
    // Sets *out (null when the texture could not be loaded) before the task ends.
    virtual Platform::Task LoadTexture(std::string bundle, std::string name, bool withDependencies,
                                       std::shared_ptr<Platform::Texture2D>* out) = 0;
    virtual void UnloadUnusedAssets() = 0;
};

}  // namespace Corvane::Gameplay::Lighting
