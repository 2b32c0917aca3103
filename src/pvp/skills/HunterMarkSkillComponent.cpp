/*
 * Throws a shot that marks the unit it strikes; while the mark runs, damage dealt by the caster to
 * that unit costs it extra health. The cast start records the target's transform, Apply launches
 * the shot, and OnStruck plays the visual, listens to the caster's damage event and starts a
 * timer. EndMark undoes all three and is shared by the timer, a new mark, the release and the
 * destructor.
 */
#include "pvp/skills/HunterMarkSkillComponent.h"

#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "pvp/match/ExtraEffectReceived.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Timers = Gameplay::Tasks::WaitForSecondsManager;

// The damage handler and the timer both point at this object, so they must be gone before it is.
HunterMarkSkillComponent::~HunterMarkSkillComponent() { EndMark(); }

void HunterMarkSkillComponent::SubBake(const MultiplayerModelInfo*) {
    BakeShot(GfxOnHit.Gfx.Get(), 1);
    // Made once, so that EndMark unregisters the same handler that OnStruck registered; OnStruck
    // makes it if no bake has.
    if (!_handlerMade) _onDoDamage = decltype(_onDoDamage)(this, &HunterMarkSkillComponent::OnDoDamage);
    _handlerMade = true;
}

void HunterMarkSkillComponent::SubRelease() {
    EndMark();
    SeekerShotBase::SubRelease();
}

void HunterMarkSkillComponent::SubStartSkillCast() {
    // No target: the cast ends and throws nothing.
    if (CurrentTarget() == nullptr) {
        // Drops the transform of an earlier cast, so that Apply finds nothing to throw at.
        _targetTransform.Reset();
        CancelCast();
        return;
    }
    RecordTargetTransform();
}

void HunterMarkSkillComponent::Apply() {
    Platform::Transform* at = _targetTransform.Get();
    IEntity* target = CurrentTarget();
    // The target may have gone between the cast start and this point; then nothing is thrown.
    if (at == nullptr || target == nullptr) return;
    Launch(at, *target);
}

void HunterMarkSkillComponent::OnStruck(IEntity& target) {
    auto* marked = dynamic_cast<Gameplay::Unit::Entity*>(&target);
    if (marked == nullptr || _combatant == nullptr) return;
    // One mark at a time: the running one ends (its handler, its timer, its visual) before the new one.
    EndMark();
    if (!_handlerMade) {
        _onDoDamage = decltype(_onDoDamage)(this, &HunterMarkSkillComponent::OnDoDamage);
        _handlerMade = true;
    }
    _currentAffectedTarget = Platform::ObjectRef<Gameplay::Unit::Entity>(marked);
    Platform::GameObject* gfx = GfxOnHit.Gfx.Get();
    auto* world = marked->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (gfx != nullptr && world != nullptr && world->Transform != nullptr && IEffectVisuals::Current != nullptr) {
        _gfxInstance = IEffectVisuals::Current->PlayAttached(*gfx, *world->Transform, attackSpeed);
    }
    // Remembered apart from _combatant, so that EndMark unregisters from the very component used
    // here.
    _registeredOn = _combatant;
    _registeredOn->OnDoDamage.Register(_onDoDamage);
    // If EndMark left the generation at 5, this mark is 6. A later EndMark makes it 7, and a
    // callback still holding 6 does nothing.
    const int generation = ++_markGeneration;
    _currentWaitForSeconds = Timers::WaitForSeconds(Duration, [this, generation] {
        if (generation == _markGeneration) EndMark();
    });
}

void HunterMarkSkillComponent::OnDoDamage(Components::CombatantComponent*, Components::AliveEntityComponent* receiver, DamageResult result) {
    Gameplay::Unit::Entity* marked = _currentAffectedTarget.Get();
    // The event covers the caster's hits on other units too; ids are compared to let through those
    // on the marked one.
    if (marked == nullptr || receiver == nullptr || receiver->Entity() == nullptr || receiver->Entity()->Id() != marked->Id()) return;
    if (AliveUtil::IsDead(*marked)) return;
    auto* attributes = marked->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    if (attributes == nullptr) return;
    // DamageToIncrease is a percentage: 200 dealt at 25 gives 50 extra.
    const float extra = result.DamageDealt * DamageToIncrease / 100.0f;
    // Lowers the attribute directly instead of dealing a second hit.
    AttributeUtil::AddAttributeCurrentValue(*attributes, Units::AttributeType::Health, -extra);
    receiver->OnExtraEffectReceived.Call(receiver, extra, static_cast<int>(ExtraEffectReceived::Red));
}

void HunterMarkSkillComponent::EndMark() {
    // Raised first, so a timer callback still pending no longer matches.
    ++_markGeneration;
    if (_registeredOn != nullptr) _registeredOn->OnDoDamage.Unregister(_onDoDamage);
    _registeredOn = nullptr;
    _currentAffectedTarget = {};
    if (_gfxInstance != 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(_gfxInstance, false);
    _gfxInstance = 0;
    // The timers may not be set up when this runs, for example from the destructor.
    if (_currentWaitForSeconds.InstanceId != 0 && Timers::IsSetUp()) Timers::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
}

void HunterMarkSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    // Fills the data without the base's version, so that Multiplier carries the mark's percentage.
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = DamageToIncrease;
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::EFFECTPERCENTAGE, DamageToIncrease, POCO::Multiplayer::MinionStat::ATTACK),
        ActiveSkillEffect(SkillExtraInformation::DURATION, Duration, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
