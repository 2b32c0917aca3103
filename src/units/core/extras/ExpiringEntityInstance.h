#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit {

// One summon waiting for its end: it dies at TimeToCall (game time) or with its master.
struct ExpiringEntityInstance {
    int InstanceId = 0;
    float TimeToCall = 0.0f;
    Components::AttributeComponent* EntityAttribute = nullptr;
    Components::IUnitComponent* EntityUnit = nullptr;
    Components::IUnitComponent* Master = nullptr;
    // The two units held weakly: a scene unit destroyed while listed is never reached through the
    // component pointers above (a unit that is no scene object is trusted to outlive its entry).
    Platform::ObjectRef<Unit::Entity> SummonRef;
    Platform::ObjectRef<Unit::Entity> MasterRef;

    static bool Alive(const Platform::ObjectRef<Unit::Entity>& ref) { return ref.InstanceID() == 0 || ref.Get() != nullptr; }
    bool SummonAlive() const { return EntityAttribute != nullptr && Alive(SummonRef); }
    bool MasterAlive() const { return Master != nullptr && Alive(MasterRef); }
};

}  // namespace Corvane::Gameplay::Unit
