#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class ApplicableEffectComponent;
}

// What every running effect carries. Id is the pool's identity of the object and stays through reuse;
// Handle is drawn anew for every application, so a handle kept after its effect ended never matches
// the next effect that reuses the object.
class EffectInstance : public Utils::IIdentifier {
public:
    std::int32_t Id() const override { return _id; }
    void SetId(std::int32_t id) override { _id = id; }

    std::int32_t Handle = -1;
    Components::ApplicableEffectComponent* Receiver = nullptr;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    // The visual shown for it (a handle of IEffectVisuals), 0 for none.
    std::int32_t GfxInstance = 0;

private:
    std::int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit
