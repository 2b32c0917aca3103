#pragma once

#include <vector>

#include "platform/render/LightmapData.h"

namespace Platform {

// The scene's installed lightmaps. Installing is only recorded: Installs() counts the assignments.
class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps() { return lightmaps_; }
    static void SetLightmaps(std::vector<LightmapData> maps) {
        lightmaps_ = std::move(maps);
        ++installs_;
    }
    static int Installs() { return installs_; }
    static void Reset() {
        lightmaps_.clear();
        installs_ = 0;
    }

private:
    static inline std::vector<LightmapData> lightmaps_;
    static inline int installs_ = 0;
};

}  // namespace Platform
