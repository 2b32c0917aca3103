/*
 * Carries a minion skill from bake to release around a cast that first needs a target. Bake
 * registers effects and sounds with the scene pool and counts them, while BindParts and
 * SetupMovementAndTargets connect the skill to its unit. BeginCast then searches, fixes the attack
 * speed and starts the cast, and FollowTarget walks the unit until arrival calls the concrete
 * skill back. A failed search leaves a flag that the next CalculatePriority uses up. The release
 * functions undo the bake counts and the bindings.
 */
#include "pvp/skills/MinionSkillBase.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;
using Npc::NpcSkillUtil;

// Only the configuration is copied. Bound parts, cast state and bake counts start at their
// defaults, so a copy never gives back pool entries that another instance added.
MinionSkillBase::MinionSkillBase(const MinionSkillBase& other)
    : MultiplayerSkillComponent(other), IBakeableMultiplayerSkill(), BasicDefinition(other.BasicDefinition), MovementTimeout(other.MovementTimeout) {}

// Both callbacks hold a raw pointer to this skill, so the movement wrapper must be released before
// the skill is destroyed.
void MinionSkillBase::SetupMovementAndTargets(IEntity& owner) {
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, owner, Gameplay::Callbacks::Action<>(this, &MinionSkillBase::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    // A list made ahead is kept, emptied as a new one would be; any other set-up makes its own.
    auto& made = _targetSkillDataWrapper.UnitsInAreaResult;
    // A list below the needed capacity is not grown; it is replaced in the other branch, as is a
    // missing one. The resets clear what an earlier query left, such as a raised StopQuery or old
    // score bounds.
    if (made != nullptr && made->Data.Capacity() >= TargetQueryCapacity) {
        made->Data.Clear();
        made->Id = 0;
        made->Executer = nullptr;
        made->StopQuery = false;
        made->MaxScore = 0.0f;
        made->MinScore = 0.0f;
    } else {
        _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    }
}

// Does nothing when a list exists, so repeated calls are harmless.
void MinionSkillBase::PrepareTargets() {
    if (_targetSkillDataWrapper.UnitsInAreaResult == nullptr) _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
}

void MinionSkillBase::BindParts(Components::WorldEntityComponent* world, Components::CombatantComponent* combatant,
                                Components::SkillCasterComponent* caster, Components::AttributeComponent* attribute,
                                Components::StatusComponent* status, Gameplay::Callbacks::Action<Components::CombatantComponent*>* onTargetChange) {
    // These pointers are borrowed, not owned. The transform is derived from the world component,
    // so the two are bound and cleared together, and passing null for everything unbinds the
    // skill.
    _world = world;
    _casterTransform = world != nullptr ? world->Transform : nullptr;
    _combatant = combatant;
    _skillCaster = caster;
    _attribute = attribute;
    _status = status;
    _onTargetChange = onTargetChange;
}

void MinionSkillBase::ReleaseMovementAndTargets() {
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    BindParts(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Returns as many copies as the bakes added: two bakes give back two. It uses the remembered
// object, not the definition, so a changed Cast.Gfx does not upset the balance. Zeroing the count
// makes a second call do nothing.
void MinionSkillBase::GiveBackCastGfx() {
    if (_bakedCastGfxCopies > 0) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(_bakedCastGfx.Get(), _bakedCastGfxCopies);
    _bakedCastGfx.Reset();
    _bakedCastGfxCopies = 0;
}

void MinionSkillBase::GiveBackSoundGroup() {
    // Each bake added one user, and each call here removes one, so the loop runs once per bake and
    // leaves the count at zero.
    for (; _bakedSoundGroupUsers > 0; --_bakedSoundGroupUsers) Gameplay::Pool::Scene::ScenePool::RemoveSoundGroup(_bakedSoundGroup.Get());
    _bakedSoundGroup.Reset();
}

bool MinionSkillBase::HasCastParts() const {
    return _combatant != nullptr && _skillCaster != nullptr && _movementSkillDataWrapper.MovementComponent != nullptr;
}

void MinionSkillBase::Bake(const MultiplayerModelInfo* modelInfo) {
    if (Platform::GameObject* cast = BasicDefinition.Cast.Gfx.Get()) {
        Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(cast, 1);
        _bakedCastGfx = Platform::ObjectRef<Platform::GameObject>(cast);
        ++_bakedCastGfxCopies;
    }
    // The model's timelines give the cast animations their lengths and event times.
    if (modelInfo != nullptr) modelInfo->TakeSkillAnimations(BasicDefinition.Cast.Animations);
    if (Sound::MultiplayerSkillSoundGroup* group = BasicDefinition.SoundGroup.Get()) {
        Gameplay::Pool::Scene::ScenePool::AddSoundGroupToBeBaked(group);
        _bakedSoundGroup = Platform::ObjectRef<Sound::MultiplayerSkillSoundGroup>(group);
        ++_bakedSoundGroupUsers;
    }
    // Runs last, so an override finds the cast animations already handled by the model info, when
    // there is one.
    SubBake(modelInfo);
}

Platform::Vector3 MinionSkillBase::OwnPosition() const { return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{}; }

IEntity* MinionSkillBase::CurrentTarget() const { return _combatant != nullptr ? CombatUtil::GetCurrentTarget(*_combatant) : nullptr; }

// A CUSTOM search goes straight to the subclass, before the null checks below, so an override must
// do its own.
bool MinionSkillBase::FindTarget() {
    if (BasicDefinition.FindTargetType == FindTargetType::CUSTOM) return CustomFindTarget();
    IEntity* owner = Entity();
    if (owner == nullptr || _combatant == nullptr) return false;
    return MultiplayerSkillUtil::FindTarget(*owner, BasicDefinition.FindTargetType, BasicDefinition.Team, *_combatant, OwnPosition());
}

bool MinionSkillBase::BeginCast() {
    _canBeCancelled = true;
    if (Entity() == nullptr || _skillCaster == nullptr || _combatant == nullptr || _onTargetChange == nullptr) return false;
    // Only a failed search lowers the next priority; the missing parts checked above return false
    // without touching it.
    if (!FindTarget()) {
        lowerPriority = true;
        return false;
    }
    // Set before SubCast and the sound, so both can rely on this cast's speed. Without an
    // attribute component the speed is 1.
    attackSpeed = _attribute != nullptr ? SafeAttackSpeed(CombatUtil::MultiplayerGetCurrentAttackSpeed(*_attribute, _status)) : 1.0f;
    SubCast();
    PlaySound(Sound::MultiplayerSoundType::ON_CAST);
    // Raised before the caster is started, so anything that call triggers already sees the cast as
    // under way.
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *_skillCaster, *_combatant, *_onTargetChange);
    return true;
}

void MinionSkillBase::FollowTarget() {
    // An absolute time, not a remaining one: at 42 s with the default time-out of 10 it becomes
    // 52.
    movementEndTime = Platform::Time::time() + MovementTimeout;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

void MinionSkillBase::PlaySound(Sound::MultiplayerSoundType type) {
    const Sound::MultiplayerSkillSoundGroup* group = BasicDefinition.Sounds();
    if (group == nullptr || Entity() == nullptr) return;
    auto result = Gameplay::Sound::SoundUtil::PlaySound(*Entity(), group, type, false);
    // Only this result is kept, because ResetCastPitch needs the playing variation later; results
    // of other sound types are dropped.
    if (type == Sound::MultiplayerSoundType::ON_SKILL_CAST) _skillCastSoundResult = result;
}

// Restores the pitch only while the variation is still playing, then forgets it so that the same
// playback is not reset again. With consultIgnore false the group's opt-out has no effect.
void MinionSkillBase::ResetCastPitch(bool consultIgnore) {
    const Sound::MultiplayerSkillSoundGroup* group = BasicDefinition.Sounds();
    if (group == nullptr || (consultIgnore && group->IgnoreOnApplyPitchReset)) return;
    const Sound::MultiplayerSoundDefinition* sound = group->GetAutoSound(Sound::MultiplayerSoundType::ON_SKILL_CAST);
    if (sound == nullptr || sound->Sound.empty() || !_skillCastSoundResult.ActingVariation.IsPlaying()) return;
    _skillCastSoundResult.ActingVariation.SetPitch(sound->Pitch);
    _skillCastSoundResult = {};
}

Skills::SkillPriority MinionSkillBase::CalculatePriority(Components::SkillCasterComponent& caster) {
    // The flag works once: reading the priority clears it. An extra call, for logging say, would
    // use up the lowered priority meant for the next real choice.
    if (lowerPriority) {
        lowerPriority = false;
        return SkillUtil::GetMinPriority(*this);
    }
    return SkillUtil::GetDefaultPriority(caster, *this);
}

bool MinionSkillBase::IsAvailable() {
    IEntity* owner = Entity();
    return owner != nullptr && SkillUtil::IsSkillAvailable(*owner, IsBasicAttack(), CurrentCooldown());
}

}  // namespace Corvane::Multiplayer
