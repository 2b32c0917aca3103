#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/combat/IDamageCallback.h"
#include "units/core/effects/RootEffect.h"

namespace Corvane::Multiplayer {

// A zone laid on the target's place that damages the enemies in it at every interval while it lasts
// and roots each it damaged until the zone ends. It outlives its cast.
//
// Lifetime contract: the skill is on the frame loop only while its zone lasts, and its release ends the
// zone (its effect stopped), so the frame loop never reaches a released skill.
class RangedAoEContinuousRootSkillComponent final : public DefaultSkillBase,
                                                    public Gameplay::GameLoop::IUpdatable,
                                                    public Gameplay::Unit::IDamageCallback {
public:
    static constexpr int KindId = 15060;

    Platform::ObjectRef<Platform::GameObject> AreaEffect;
    Gameplay::Unit::RootEffect RootEffect;
    float DelayForNextTick = 1.0f;

    RangedAoEContinuousRootSkillComponent() = default;
    RangedAoEContinuousRootSkillComponent(const RangedAoEContinuousRootSkillComponent& other)
        : DefaultSkillBase(other), IUpdatable(), IDamageCallback(), AreaEffect(other.AreaEffect), RootEffect(other.RootEffect),
          DelayForNextTick(other.DelayForNextTick) {}
    ~RangedAoEContinuousRootSkillComponent() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;
    void OnDidDamage(Gameplay::Unit::IEntity* damager, Gameplay::Unit::Components::AliveEntityComponent* receiver,
                     Gameplay::Unit::DamageResult damageResult) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool ZoneActive() const { return _registered; }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    void EndZone();
    void StopZoneEffect();

    int _effectInstance = 0;
    float _endTime = 0.0f;
    float _duration = 0.0f;
    Platform::Vector3 _areaCenter;
    float _nextTickTime = 0.0f;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
