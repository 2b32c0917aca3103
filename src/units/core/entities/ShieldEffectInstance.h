#pragma once

#include <cstdint>

#include "units/core/effects/EffectInstance.h"
#include "units/core/effects/ShieldEffect.h"

namespace Corvane::Gameplay::Unit {

// A running shield: the points it still absorbs (the damage pipeline lowers them).
class ShieldEffectInstance final : public EffectInstance {
public:
    ShieldEffectInstance() = default;
    explicit ShieldEffectInstance(std::int32_t health) : Health(health) {}

    std::int32_t Health = 0;
    ShieldEffect Shield;
};

}  // namespace Corvane::Gameplay::Unit
