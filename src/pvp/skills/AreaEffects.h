#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"
#include "units/core/combat/Teams.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/ProtectorEffect.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class ApplicableEffectComponent;
class StatusComponent;
}

namespace Corvane::Multiplayer {

template <class T>
class BasicPool;

// What a skill asks of an aura: whose it is, the transform it follows, whom it touches (HeroesTeam:
// the caster's enemies, PlayerTeam: its allies but itself), how wide, how long, and the effect shown on
// the caster while it lives.
struct AreaApplierRequest {
    Gameplay::Unit::IEntity* Caster = nullptr;
    Platform::Transform* CenterTransform = nullptr;
    bool IsFixedPosition = false;
    Gameplay::Unit::Teams Team = Gameplay::Unit::Teams::HeroesTeam;
    float Radius = 0.0f;
    float Duration = 0.0f;
    const Gameplay::Unit::ReparentedGFX* Gfx = nullptr;
};

// One unit an aura has put its effect on: the unit (held weakly, so a unit that went is dropped, never
// reached), its effect component, the effect's id and the unit's own visual (0: none).
struct AffectedEntity {
    Platform::ObjectRef<Gameplay::Unit::Entity> Unit;
    Gameplay::Unit::Components::ApplicableEffectComponent* Component = nullptr;
    int EffectInstanceID = -1;
    int GfxHandle = 0;
};

// The effect an aura puts on each unit inside it. Its settings belong to the skill that started the
// aura, which ends its auras before it goes.
class AreaEffectInstance {
public:
    virtual ~AreaEffectInstance() = default;
    // The id of the effect put on the unit, or -1 when none was.
    virtual int Apply(Gameplay::Unit::Components::ApplicableEffectComponent& component) = 0;
    virtual void Unapply(const AffectedEntity& removable) = 0;

    Platform::ObjectRef<Gameplay::Unit::Entity> Caster;
};

// The state of one aura.
struct AffectedArea {
    std::uint32_t NextValidationFrame = 0;
    std::vector<AffectedEntity> Affectees;
    float EndTime = 0.0f;
    Platform::ObjectRef<Gameplay::Unit::Entity> Caster;
    Platform::ObjectRef<Platform::Transform> Center;
    bool CasterHasStatus = false;
    Gameplay::Unit::Teams Team = Gameplay::Unit::Teams::HeroesTeam;
    float Radius = 0.0f;
    BasicPool<AreaEffectInstance>* Pool = nullptr;
    int CasterGfxInstance = 0;
    Gameplay::Unit::ReparentedGFX TargetGfxInstance;
};

// One aura as the observer keeps it; its generation changes whenever it ends, so a handle to an aura
// that ended (whose object may serve another aura by now) is known stale.
class Area {
public:
    // Room for as many units as the battle's controller holds before its table grows, made when the
    // pool makes the area, so that an aura taking units in allocates nothing in a battle's frames.
    static constexpr std::size_t AffecteeRoom = 24;
    Area() { Affected.Affectees.reserve(AffecteeRoom); }

    AreaEffectInstance* Instance = nullptr;
    AffectedArea Affected;
    std::uint32_t Generation = 0;
    bool Live = false;
};

// What a skill keeps of the aura it started.
struct AreaHandle {
    Area* Target = nullptr;
    std::uint32_t Generation = 0;
    // The aura, while it still lives; none once it ended.
    Area* Get() const { return Target != nullptr && Target->Live && Target->Generation == Generation ? Target : nullptr; }
};

// Damage over time on the units inside.
class DoTArea final : public AreaEffectInstance {
public:
    // The skill's own settings, shared with every instance the aura puts on a unit: a value the skill
    // rewrites reaches the running instances at their next tick, and its later applications.
    std::shared_ptr<const Gameplay::Unit::DoTEffect> Effect;
    int Apply(Gameplay::Unit::Components::ApplicableEffectComponent& component) override;
    void Unapply(const AffectedEntity& removable) override;
    static AreaHandle Apply(const AreaApplierRequest& request, std::shared_ptr<const Gameplay::Unit::DoTEffect> effect);
};

// Healing over time on the units inside.
class HoTArea final : public AreaEffectInstance {
public:
    // Shared as the damage aura's are.
    std::shared_ptr<const Gameplay::Unit::HoTEffect> Effect;
    int Apply(Gameplay::Unit::Components::ApplicableEffectComponent& component) override;
    void Unapply(const AffectedEntity& removable) override;
    static AreaHandle Apply(const AreaApplierRequest& request, std::shared_ptr<const Gameplay::Unit::HoTEffect> effect);
};

// The caster takes the hits of the units inside.
class ProtectorArea final : public AreaEffectInstance {
public:
    const Gameplay::Unit::ProtectorEffect* Effect = nullptr;
    Gameplay::Unit::Components::AliveEntityComponent* CasterAlive = nullptr;
    int Apply(Gameplay::Unit::Components::ApplicableEffectComponent& component) override;
    // Takes off only the protection this aura's caster gives: another aura's stays.
    void Unapply(const AffectedEntity& removable) override;
    // No aura for a caster without health.
    static AreaHandle Apply(const AreaApplierRequest& request, const Gameplay::Unit::ProtectorEffect& effect);
};

}  // namespace Corvane::Multiplayer
