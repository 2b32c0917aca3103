#pragma once

#include <functional>
#include <string>

#include "player/model/AvatarComponent.h"

namespace Corvane::Assets {

// Pictures out of bundles: the bundle is loaded (with its dependencies, through the asset manager's
// error and retry popups) and the picture handed on by name when the bundle holds it. A picture the
// bundle lacks is logged and never handed on, so the widget keeps what it showed.
class BundleTextures : public Players::IAvatarTextures {
public:
    static void Load(const std::string& bundleName, const std::string& assetName,
                     std::function<void(const std::string& texture)> loaded);

    void LoadTexture(const std::string& bundleName, const std::string& assetName,
                     std::function<void(const std::string& texture)> loaded) override {
        Load(bundleName, assetName, std::move(loaded));
    }
};

}  // namespace Corvane::Assets
