#pragma once

#include <memory>

#include "platform/render/Texture2D.h"

namespace Platform {

// One baked lightmap of the scene's static geometry.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
};

}  // namespace Platform
