#pragma once

#include <cstdint>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Color32.h"
#include "units/core/Entity.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/effects/EffectInstance.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// The steps every effect applier shares: the game clock, the acceptance roll, the showing and stopping
// of an instance's visual, the counted tint of a unit's model, and the look-ups on the receiver.
class EffectApplierSteps final {
public:
    EffectApplierSteps() = delete;

    // Seconds of scaled game time: pausing or slowing the game pauses or slows every effect.
    static float Now();
    // One draw of the global generator against the record's chance.
    static bool Roll(float chance);

    // Shows the record's visual at the receiver's reference point, parented to it; 0 when nothing shows.
    static int ShowGfx(Components::ApplicableEffectComponent& receiver, const ReparentedGFX& gfx);
    // Stops the instance's visual (not immediately: it fades as it would end by itself).
    static void StopGfx(EffectInstance& instance);
    // Tints are counted per unit: the model keeps its tint while any tinting effect still runs.
    static void AddTint(Components::ApplicableEffectComponent& receiver, Platform::Color32 colour);
    static void RemoveTint(Components::ApplicableEffectComponent& receiver);

    static bool ReceiverHas(Components::ApplicableEffectComponent& c, std::uint32_t flag);
    static void StopThroughController(Components::ApplicableEffectComponent& c, std::int32_t option);
    static Platform::ObjectRef<Entity> WeakEntity(IEntity* entity);

    template <class T>
    static T* Part(Components::ApplicableEffectComponent& c, int id) {
        IEntity* entity = c.Entity();
        return entity == nullptr ? nullptr : entity->GetEntityComponent<T>(id);
    }
};

}  // namespace Corvane::Gameplay::Unit
