#pragma once

#include "core/loop/WaitForSecondsManager.h"
#include "level/presentation/sound/MultiplayerSoundType.h"
#include "platform/audio/PlaySoundResult.h"
#include "pvp/skills/BasicDefinition.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "pvp/skills/TickDefinition.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Multiplayer {

// The tick-driven minion skill (a channel): it searches and walks like the event-driven one, then
// plays a looping animation and repeats ApplyTick a set number of times at a set interval on the shared
// timer; the cast ends right after the last tick.
//
// Lifetime contract: the end of a cast cancels its pending tick, and Release ends a cast under way, so
// the shared timer never reaches a released skill; a tick that fires after its cast ended does nothing.
class TickableSkillBase : public MultiplayerSkillComponent, public IBakeableMultiplayerSkill {
public:
    static constexpr int TargetQueryCapacity = 5;
    static constexpr float SoundFadeSeconds = 0.25f;

    Multiplayer::BasicDefinition BasicDefinition;
    Multiplayer::TickDefinition TickDefinition;
    float MovementTimeout = 10.0f;

    TickableSkillBase() = default;
    TickableSkillBase(const TickableSkillBase& other);

    Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &BasicDefinition; }
    bool GetCanBeCancelled() const override { return _canBeCancelled; }
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override;
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    void Bake(const MultiplayerModelInfo* modelInfo) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool IsCasting() const { return _casting; }
    bool TicksActive() const { return _ticksActive; }
    int TicksRan() const { return _ticksRan; }

protected:
    virtual void SubSetup() {}
    virtual void SubRelease() {}
    virtual void SubCast() {}
    virtual void SubStartSkillCast() {}
    virtual void SubEndSkillCast() {}
    virtual void SubBake(const MultiplayerModelInfo* modelInfo) { (void)modelInfo; }
    virtual bool CustomFindTarget() { return false; }
    virtual void ApplyTick() = 0;

    bool FindTarget();
    // The cast ends right after the tick under way (outside a tick: after the next one).
    void CancelTick() { _ticksRan = TickDefinition.Quantity; }
    void EndSkillCast();
    Gameplay::Unit::IEntity* CurrentTarget() const;

    Platform::Transform* _casterTransform = nullptr;
    Gameplay::Unit::Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    Gameplay::Unit::Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Gameplay::Unit::Npc::MovementSkillDataWrapper _movementSkillDataWrapper;
    Gameplay::Unit::Components::AttributeComponent* _attribute = nullptr;
    bool _canBeCancelled = true;
    float movementEndTime = 0.0f;
    float attackSpeed = 1.0f;
    bool lowerPriority = false;
    Platform::Audio::PlaySoundResult _skillCastSoundResult;

    // The mover reached the cast position it was sent to.
    void OnReachTarget();

private:
    Platform::Vector3 GetBestPosition();
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void StartSkillCast();
    void RunTick();
    void RunFirstTick();
    void ScheduleTick();
    void PlaySound(Sound::MultiplayerSoundType type);
    Platform::Vector3 OwnPosition() const;

    int _ticksRan = 0;
    bool _ticksActive = false;
    bool _casting = false;
    int _gfxStartCastInstace = 0;
    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
};

}  // namespace Corvane::Multiplayer
