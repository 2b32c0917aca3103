#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// What the applicable effects show: pooled visuals (attached to a unit's reference point or played
// at a place) that are stopped through the handle they were given, and the abnormal-colour tint of a
// unit's model. The level presentation implements it and installs it as Current; without one the
// effects run unseen.
class IEffectVisuals {
public:
    virtual ~IEffectVisuals() = default;
    // A handle above 0 for a visual that plays, 0 for none.
    virtual int PlayAttached(Platform::GameObject& gfxTemplate, Platform::Transform& at, float simulationSpeed) = 0;
    virtual int PlayAt(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale, float simulationSpeed) = 0;
    // Not immediate: the visual fades out as it would end by itself. Unknown handles are ignored.
    virtual void Stop(int handle, bool immediate) = 0;
    virtual void SetAbnormalColor(IEntity& unit, Platform::Color32 colour) = 0;
    virtual void UnsetAbnormalColor(IEntity& unit) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::EffectVisuals> Current{};
};

}  // namespace Corvane::Gameplay::Unit
