#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Assets {

// The hidden object kept across scene loads that runs the bundle requests' per-frame pump.
class AssetBundlePump : public Platform::Component {
public:
    // Creates the pump once; later calls find it.
    static AssetBundlePump* Ensure();
    void Update() override;
};

}  // namespace Corvane::Assets
