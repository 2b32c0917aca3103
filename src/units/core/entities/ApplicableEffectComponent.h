#pragma once

#include <optional>
#include <vector>

#include "core/collections/CVCollection.h"
#include "units/core/entities/DefenseDebuffEffectInstance.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/ProtectorEffectInstance.h"
#include "units/core/entities/ShieldEffectInstance.h"

namespace Corvane::Gameplay::Unit {
class DoTInstance;
class HoTInstance;
class AttributeInstance;
class ConstraintInstance;
class StatusEffectInstance;
class SlowEffectInstance;
class RootEffectInstance;
class StunEffectInstance;
class TauntEffectInstance;
class TeamEffectInstance;
class HexEffectInstance;
class InfestateInstance;
}  // namespace Corvane::Gameplay::Unit

namespace Corvane::Gameplay::Unit::Components {

// The effects running on a unit. The effect manager owns the instances and keeps these fields; a
// component destroyed while listed leaves the manager first, handing its instances back.
class ApplicableEffectComponent final : public EntityComponentBase<EntityComponentIds::ApplicableEffectComponent> {
public:
    ApplicableEffectComponent() = default;
    // A copy (a unit cloned from a template) starts without effects: instances have one owner. Its
    // lists get the room the effect manager gives a unit it takes in, now: a pooled copy is made at
    // the level's set-up, and its first wake mid-level then allocates nothing.
    ApplicableEffectComponent(const ApplicableEffectComponent&) : ApplicableEffectComponent() {
        Dots.reserve(CopyRoom);
        Hots.reserve(CopyRoom);
        Statuses.reserve(CopyRoom);
        Attributes.reserve(CopyRoom);
    }
    // A timed passive stacks one change a hit for its 3 s: a hero struck by a fast boss carries up to 8.
    static constexpr std::size_t CopyRoom = 8;
    ApplicableEffectComponent& operator=(const ApplicableEffectComponent&) { return *this; }
    ~ApplicableEffectComponent() override;

    std::vector<DoTInstance*> Dots;
    std::vector<HoTInstance*> Hots;
    std::vector<AttributeInstance*> Attributes;
    std::vector<ConstraintInstance*> Constraints;
    std::vector<StatusEffectInstance*> Statuses;
    std::vector<InfestateInstance*> Infestates;
    // Constraint flag to the latest end time among the running removals of that flag.
    Collections::CVCollection<float> TemporaryConstraints{5};
    SlowEffectInstance* CurrentSlow = nullptr;
    RootEffectInstance* CurrentRoot = nullptr;
    StunEffectInstance* CurrentStun = nullptr;
    TauntEffectInstance* CurrentTaunt = nullptr;
    TeamEffectInstance* CurrentTeamEffect = nullptr;
    ShieldEffectInstance* CurrentShield = nullptr;
    std::optional<ProtectorEffectInstance> CurrentProtector;
    DefenseDebuffEffectInstance* CurrentDefenseDebuff = nullptr;
    HexEffectInstance* CurrentHex = nullptr;
    // How many running effects tint the unit's model: the tint goes only with the last of them.
    int AbnormalColorCount = 0;
};

}  // namespace Corvane::Gameplay::Unit::Components
