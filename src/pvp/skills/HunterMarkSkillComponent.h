#pragma once

#include "core/collections/Action.h"
#include "core/loop/WaitForSecondsManager.h"
#include "pvp/skills/SeekerShotBase.h"
#include "units/core/Entity.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}

namespace Corvane::Multiplayer {

// A homing shot that marks the unit it strikes (it deals no damage): for a while, every hit the caster
// deals to the marked unit costs it a further share of that hit, outside the damage pipeline.
//
// Lifetime contract: one mark at a time: a new mark ends the running one first, so the damage handler
// is registered at most once and each timer ends only the mark it started; the release and the
// destruction end the mark, so neither the caster's event nor the timer reaches a gone skill, and the
// marked unit is held weakly.
class HunterMarkSkillComponent final : public SeekerShotBase {
public:
    static constexpr int KindId = 15100;

    float Duration = 0.0f;
    float DamageToIncrease = 0.0f;
    Gameplay::Unit::ReparentedGFX GfxOnHit;

    HunterMarkSkillComponent() = default;
    HunterMarkSkillComponent(const HunterMarkSkillComponent& other)
        : SeekerShotBase(other), Duration(other.Duration), DamageToIncrease(other.DamageToIncrease), GfxOnHit(other.GfxOnHit) {}
    ~HunterMarkSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    Gameplay::Unit::IEntity* MarkedUnit() const { return _currentAffectedTarget.Get(); }

protected:
    int TypeId() const override { return KindId; }
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void Apply() override;
    bool StrikeDamages() const override { return false; }
    void OnStruck(Gameplay::Unit::IEntity& target) override;

private:
    void OnDoDamage(Gameplay::Unit::Components::CombatantComponent* damager, Gameplay::Unit::Components::AliveEntityComponent* receiver,
                    Gameplay::Unit::DamageResult result);
    void EndMark();

    Platform::ObjectRef<Gameplay::Unit::Entity> _currentAffectedTarget;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::CombatantComponent*, Gameplay::Unit::Components::AliveEntityComponent*,
                                Gameplay::Unit::DamageResult>
        _onDoDamage;
    Gameplay::Unit::Components::CombatantComponent* _registeredOn = nullptr;
    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
    int _gfxInstance = 0;
    int _markGeneration = 0;
    bool _handlerMade = false;
};

}  // namespace Corvane::Multiplayer
