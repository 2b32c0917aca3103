#pragma once

#include "level/presentation/sound/MultiplayerSoundType.h"
#include "platform/audio/PlaySoundResult.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "pvp/skills/BasicDefinition.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class CombatantComponent;
class SkillCasterComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Multiplayer {

// What the walk-then-cast minion skills share, whether their cast is an animation with events or a
// channel of ticks: the target search, the walk to a cast position with its time-out, the lowered
// priority after a failed search, the cast's attack speed, its sounds and the cast sound's pitch reset.
// A concrete base binds the unit's parts it read into its own data wrapper, so both read the same
// components through one set of rules.
class MinionSkillBase : public MultiplayerSkillComponent, public IBakeableMultiplayerSkill {
public:
    Multiplayer::BasicDefinition BasicDefinition;
    float MovementTimeout = 10.0f;

    MinionSkillBase() = default;
    MinionSkillBase(const MinionSkillBase& other);

    Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &BasicDefinition; }
    bool GetCanBeCancelled() const override { return _canBeCancelled; }
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    bool IsAvailable() override;
    void CancelCast() override { EndSkillCast(); }
    void Bake(const MultiplayerModelInfo* modelInfo) override;

    // Whether a cast is under way (walking or casting).
    bool IsCasting() const { return _casting; }
    bool IsBasicAttack() const { return BasicDefinition.Basic.IsBasicAttack; }
    float AttackSpeed() const { return attackSpeed; }
    // Makes ahead the target list a set-up makes: a skill held for a unit that joins mid-fight (a
    // summon's) then finds it at its set-up, which allocates nothing in the frame the unit joins.
    void PrepareTargets();

protected:
    virtual void SubSetup() {}
    virtual void SubRelease() {}
    virtual void SubCast() {}
    virtual void SubStartSkillCast() {}
    virtual void SubEndSkillCast() {}
    virtual void SubBake(const MultiplayerModelInfo* modelInfo) { (void)modelInfo; }
    virtual bool CustomFindTarget() { return false; }
    virtual void EndSkillCast() = 0;
    // The mover reached the cast position it was sent to.
    virtual void OnReachTarget() = 0;
    virtual Platform::Vector3 GetBestPosition() = 0;

    // The walk and the target list, answering this skill's arrival and cast position.
    void SetupMovementAndTargets(Gameplay::Unit::IEntity& owner);
    // The unit's parts the concrete base read into its data wrapper.
    void BindParts(Gameplay::Unit::Components::WorldEntityComponent* world, Gameplay::Unit::Components::CombatantComponent* combatant,
                   Gameplay::Unit::Components::SkillCasterComponent* caster, Gameplay::Unit::Components::AttributeComponent* attribute,
                   Gameplay::Unit::Components::StatusComponent* status,
                   Gameplay::Callbacks::Action<Gameplay::Unit::Components::CombatantComponent*>* onTargetChange);
    void ReleaseMovementAndTargets();
    // The release's first step: the cast effect's copies this copy's bakes added go back to the scene
    // pool (a copy never baked takes none from another unit's).
    void GiveBackCastGfx();
    // The release's second step: the sound group loses the users this copy's bakes gave it, so the
    // scene pool drops its clone once no skill on the field names it.
    void GiveBackSoundGroup();
    // Whether Setup found every part a cast needs (the animator is the concrete base's to answer).
    bool HasCastParts() const;

    // Cast's shared start: the search (a failed one lowers the next priority), the attack speed, the
    // sub-cast, the cast sound and the cast on the caster. False when no cast began.
    bool BeginCast();
    // The cast's walk toward its target, until the time-out.
    void FollowTarget();
    bool FindTarget();
    Gameplay::Unit::IEntity* CurrentTarget() const;
    Platform::Vector3 OwnPosition() const;
    void PlaySound(Sound::MultiplayerSoundType type);
    // The cast sound was started at the attack-speed pitch: it goes back to its own pitch.
    // `consultIgnore`: whether the group's IgnoreOnApplyPitchReset may keep it.
    void ResetCastPitch(bool consultIgnore);

    Platform::Transform* _casterTransform = nullptr;
    Gameplay::Unit::Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Gameplay::Unit::Npc::MovementSkillDataWrapper _movementSkillDataWrapper;
    Gameplay::Unit::Components::WorldEntityComponent* _world = nullptr;
    Gameplay::Unit::Components::CombatantComponent* _combatant = nullptr;
    Gameplay::Unit::Components::SkillCasterComponent* _skillCaster = nullptr;
    Gameplay::Unit::Components::AttributeComponent* _attribute = nullptr;
    Gameplay::Unit::Components::StatusComponent* _status = nullptr;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::CombatantComponent*>* _onTargetChange = nullptr;
    bool _canBeCancelled = true;
    bool _casting = false;
    float movementEndTime = 0.0f;
    float attackSpeed = 1.0f;
    bool lowerPriority = false;
    Platform::Audio::PlaySoundResult _skillCastSoundResult;

private:
    Platform::ObjectRef<Platform::GameObject> _bakedCastGfx;
    int _bakedCastGfxCopies = 0;
    Platform::ObjectRef<Sound::MultiplayerSkillSoundGroup> _bakedSoundGroup;
    int _bakedSoundGroupUsers = 0;
};

}  // namespace Corvane::Multiplayer
