#pragma once

#include "platform/audio/PlaySoundResult.h"
#include "level/presentation/sound/MultiplayerSoundType.h"
#include "pvp/skills/BasicDefinition.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Multiplayer {

// The event-driven minion skill: it searches its target, walks to a cast position, plays one of its
// cast animations, applies at the animation's apply events and ends with the animation. A concrete
// skill supplies its kind id and Apply, and changes the rest only through the hooks.
//
// Lifetime contract: Release ends a cast under way (its timeline, its follower, its target watch), so
// neither the animation timeline nor the follower manager reaches a released skill.
class DefaultSkillBase : public MultiplayerSkillComponent, public IBakeableMultiplayerSkill {
public:
    static constexpr int TargetQueryCapacity = 5;
    // How far beyond its range a close-range basic attack may stand and still swing, until the walk's
    // time-out.
    static constexpr float MeleeArrivalSlack = 3.0f;
    static constexpr float MeleeRangeLimit = 3.0f;

    Multiplayer::BasicDefinition BasicDefinition;
    float MovementTimeout = 10.0f;

    DefaultSkillBase() = default;
    DefaultSkillBase(const DefaultSkillBase& other);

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

    // Whether a cast is under way (walking or casting).
    bool IsCasting() const { return _casting; }
    bool IsBasicAttack() const { return BasicDefinition.Basic.IsBasicAttack; }
    float AttackSpeed() const { return attackSpeed; }

protected:
    virtual void SubSetup() {}
    virtual void SubRelease() {}
    virtual void SubCast() {}
    virtual void SubStartSkillCast() {}
    virtual void SubEndSkillCast() {}
    virtual void SubStartAnimation() {}
    virtual void SubBake(const MultiplayerModelInfo* modelInfo) { (void)modelInfo; }
    virtual bool CustomFindTarget() { return false; }
    virtual void Apply() = 0;
    virtual bool CheckIfTargetIsEnemyOnTaunt();

    bool FindTarget();
    void StartSkillCast();
    void EndSkillCast();
    Gameplay::Unit::IEntity* CurrentTarget() const;

    Platform::Transform* _casterTransform = nullptr;
    Gameplay::Unit::Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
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
    void OnAnimationEvent(int eventId);
    void OnAnimationFinished() { EndSkillCast(); }
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void PlaySound(Sound::MultiplayerSoundType type);
    void ResetCastPitch();
    Platform::Vector3 OwnPosition() const;

    bool _casting = false;
    bool _animating = false;
};

}  // namespace Corvane::Multiplayer
