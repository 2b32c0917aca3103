/*
 * Summons rings of orbs that stay with the boss and deal damage after the cast itself is over. The
 * apply event calls Summon, which takes a holder from the skill services, ties it to the boss's
 * chest and to this skill, and keeps a handle in _rings. A running ring calls ValidateCollisions,
 * which deals the area damage. A ring counts as running while it is registered for updates; the
 * same test decides which handles are dropped, counted or exploded.
 */
#include "units/boss/skills/mage/BossMageOrbSummonComponent.h"

#include <algorithm>

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageOrbSummonComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _rings.clear();
    // Room for the first WarmRings handles is taken now, so that adding them during the fight does
    // not allocate.
    _rings.reserve(WarmRings);
    if (_bossType.Controller == Bosses::BossController::AI) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossMageOrbSummonComponent::Cast() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::AI) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossMageOrbSummonComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMageOrbSummonComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        Summon();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageOrbSummonComponent::Summon() {
    Placeables::OrbHolder* ring = IBossSkillServices::Current().UseOrbHolder(Definition.OrbId);
    if (ring == nullptr || _boss->GetTransform() == nullptr) return;
    // The torso point stands for the model's chest.
    Platform::Transform* chest = DummyUtil::GetReference(_boss->DummyReferencesComponent, DummyReferenceType::DummyTorso);
    // A model without a torso point falls back to the boss's own transform, which was tested
    // above, so the ring has something to follow.
    if (chest == nullptr) chest = _boss->GetTransform();
    ring->Setup(*this, _boss->UnitComponent, *chest, _boss->GetTransform()->LocalScale(), Definition.OrbLifeTime);
    // Activated only after Setup, so that the object comes alive with its callback, anchor and
    // life time already given.
    ring->GetGameObject()->SetActive(true);
    // Rings that ended are forgotten before a new one is kept, so the list stays as long as the live ones.
    std::erase_if(_rings, [](const Platform::ObjectRef<Placeables::OrbHolder>& r) {
        const Placeables::OrbHolder* h = r.Get();
        return h == nullptr || !h->RegisteredOnUpdate();
    });
    _rings.emplace_back(ring);
}

// The size of the list would be too high, because rings that have ended stay in it until the next
// Summon. With one ended and one running ring it holds 2 handles and this returns 1.
int BossMageOrbSummonComponent::RunningRings() const {
    return static_cast<int>(std::count_if(_rings.begin(), _rings.end(), [](const Platform::ObjectRef<Placeables::OrbHolder>& r) {
        const Placeables::OrbHolder* h = r.Get();
        return h != nullptr && h->RegisteredOnUpdate();
    }));
}

void BossMageOrbSummonComponent::ValidateCollisions(Platform::Vector3 position) {
    if (_boss == nullptr) return;
    DamageInAreaWrapper area = MakeArea(position, Definition.DamageSettings);
    // No receiver is reported back, as the orbs do damage and add no effect to those they hurt.
    CombatUtil::DealDamageInRadius(area);
}

void BossMageOrbSummonComponent::CancelCast() {
    if (_boss == nullptr) return;
    // A ring already summoned is not affected.
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    Finilize();
}

void BossMageOrbSummonComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    // Each cast takes a holder of its own; the skill's cooldown outlasts the orbs' life, so one is enough.
    IBossSkillServices::Current().AddOrbHolderToBeBaked(Definition.OrbId, 1);
}

void BossMageOrbSummonComponent::Release() {
    // The rings are ended while the boss and the definition are still held, so a callback made as
    // a ring ends would still find both. A handle whose ring is gone gives null and is passed
    // over.
    for (const auto& r : _rings) {
        Placeables::OrbHolder* ring = r.Get();
        if (ring != nullptr && ring->RegisteredOnUpdate()) ring->Explode();
    }
    _rings.clear();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
