/*
 * Stands in for the level behind boss skills: it records requests, answers them from settings the
 * test can change, and keeps small models of the effect pool and of carrying. Skills receive
 * pre-casters that the test completes or fails by hand. The RealPreCasters and RealCarrying
 * switches send those requests to the base class instead. Effects are tracked by copy and serial,
 * so a handle from an earlier use cannot affect a later one.
 */
#include "support/BossSkillServicesRecorder.h"

#include "platform/engine/GameObject.h"
#include "units/core/placeables/OrbHolder.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay::Unit;
using BossSkills::GfxUse;

bool FakePreCaster::Start() {
    ++Starts;
    // A refused start leaves Running false, so a later Complete or Fail does nothing.
    Running = StartAnswer;
    return StartAnswer;
}

void FakePreCaster::Cancel() {
    ++Cancels;
    Running = false;
}

void FakePreCaster::Complete() {
    if (!Running || Released) return;
    // Cleared before the callback, so a callback that starts this pre-caster again keeps its new
    // running state, and a second Complete does not report twice.
    Running = false;
    if (OnComplete) OnComplete();
}

void FakePreCaster::Fail() {
    if (!Running || Released) return;
    Running = false;
    if (OnCancel) OnCancel();
}

BossSkillServicesRecorder::BossSkillServicesRecorder() { Install(this); }
BossSkillServicesRecorder::~BossSkillServicesRecorder() { Install(nullptr); }

std::unique_ptr<BossSkills::IBossSkillPreCaster> BossSkillServicesRecorder::CreateFindAndFollowPreCaster(
    Skills::IBossSkillComponent& skill, std::function<void()> onComplete, std::function<void()> onCancel, Bosses::Boss& boss, float range,
    Skills::SkillCastPositionChooserType type) {
    // Real pre-casters are not added to PreCasters; that list holds fakes only.
    if (RealPreCasters) return IBossSkillServices::CreateFindAndFollowPreCaster(skill, std::move(onComplete), std::move(onCancel), boss, range, type);
    auto p = std::make_unique<FakePreCaster>();
    p->OnComplete = std::move(onComplete);
    p->OnCancel = std::move(onCancel);
    p->Range = range;
    // The caller owns the pre-caster and the list keeps a plain pointer, valid only while the
    // skill holds on to the object.
    PreCasters.push_back(p.get());
    return p;
}

std::unique_ptr<BossSkills::IBossSkillPreCaster> BossSkillServicesRecorder::CreateGizmoPreCaster(Bosses::Boss& boss, std::function<void()> onComplete,
                                                                                                  BossSkills::GizmoType type, float range,
                                                                                                  float radius, bool createGizmoOnlyOnce) {
    if (RealPreCasters) return IBossSkillServices::CreateGizmoPreCaster(boss, std::move(onComplete), type, range, radius, createGizmoOnlyOnce);
    // A gizmo has no cancel callback, so Fail on this fake only stops it running.
    auto p = std::make_unique<FakePreCaster>();
    p->OnComplete = std::move(onComplete);
    p->Range = range;
    p->Radius = radius;
    p->IsGizmo = true;
    p->Gizmo = type;
    PreCasters.push_back(p.get());
    return p;
}

bool BossSkillServicesRecorder::BakeSkillSettings(BossSkills::BasicBossSkillSettings& settings, Bosses::Boss& boss) {
    Calls.push_back("Bake " + settings.AnimationName);
    // The request is recorded even when the answer is a refusal; in that case the settings are not
    // baked.
    if (!BakeAnswer) return false;
    return IBossSkillServices::BakeSkillSettings(settings, boss);
}

GfxUse BossSkillServicesRecorder::Hand(int gfxId, Platform::Vector3 position, float speed, const char* how) {
    Played.push_back({gfxId, position, speed, how});
    // The first free copy, as a pool hands them out.
    std::size_t i = 0;
    while (i < _copies.size() && _copies[i] != 0) ++i;
    if (i == _copies.size()) _copies.push_back(0);
    // Serials start at 1 because 0 marks a free copy, and they grow with each use. If the first
    // effect gets copy 1 with serial 1 and is stopped, the next one gets copy 1 with serial 2.
    _copies[i] = ++_serial;
    // Instance is the index plus one, so 0 can mean no copy.
    return GfxUse{gfxId, static_cast<int>(i) + 1, _serial};
}

GfxUse BossSkillServicesRecorder::PlayPooledGfxAt(int gfxId, const Platform::Transform& at, Platform::Vector3, float speed) {
    return Hand(gfxId, at.Position(), speed, "At");
}
GfxUse BossSkillServicesRecorder::PlayPooledGfxAtPosition(int gfxId, Platform::Vector3 position, Platform::Vector3, float speed) {
    return Hand(gfxId, position, speed, "AtPosition");
}
GfxUse BossSkillServicesRecorder::PlayPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) {
    return Hand(gfxId, parent.Position(), speed, "Reparent");
}

void BossSkillServicesRecorder::StopGfx(const GfxUse& use, bool) {
    const auto i = static_cast<std::size_t>(use.Instance - 1);
    // Instance is checked before the copy is read, since 0 would wrap to a huge index. A serial
    // that no longer matches means the copy was freed or reused, so a late or repeated stop is
    // neither carried out nor recorded.
    if (use.Instance <= 0 || i >= _copies.size() || _copies[i] != use.Serial) return;
    _copies[i] = 0;
    Stopped.push_back(use);
}

void BossSkillServicesRecorder::ReturnToPool(const GfxUse& use) {
    const auto i = static_cast<std::size_t>(use.Instance - 1);
    // Frees the copy under the same checks as StopGfx but adds nothing to Stopped, so a test can
    // tell an effect that ended by itself from one the skill stopped.
    if (use.Instance > 0 && i < _copies.size() && _copies[i] == use.Serial) _copies[i] = 0;
}

int BossSkillServicesRecorder::CreateFillingGaugeGizmo(Teams, Platform::Vector3 position, float duration, float radius) {
    // The id is raised before use, so the first gizmo is 1 and the value returned matches the
    // recorded one.
    Gizmos.push_back({++_gizmos, position, duration, radius});
    return _gizmos;
}

Platform::Vector3 BossSkillServicesRecorder::GetNearestWalkablePosition(Platform::Vector3 p) {
    if (WalkableHalfSize <= 0.0f) return p;
    // Only x and z are clamped; height is kept. With a half size of 5, (7, 1, -9) becomes (5, 1,
    // -5).
    return Platform::Vector3(std::clamp(p.x, -WalkableHalfSize, WalkableHalfSize), p.y, std::clamp(p.z, -WalkableHalfSize, WalkableHalfSize));
}

bool BossSkillServicesRecorder::IsCarrying(Bosses::Boss& boss) { return RealCarrying ? IBossSkillServices::IsCarrying(boss) : CarriedId != 0; }

bool BossSkillServicesRecorder::CanCarryEntity(Bosses::Boss& boss, IEntity& entity) {
    if (RealCarrying) return IBossSkillServices::CanCarryEntity(boss, entity);
    // The fake rules allow one carried entity at a time, and only one flagged as able to be
    // carried.
    return CarriedId == 0 && entity.HasFlag(EntityContraint::CanBeCarried);
}

void BossSkillServicesRecorder::CarryUnit(Bosses::Boss& boss, IEntity& entity) {
    // Only the request is noted here. Under the fake rules the boss counts as carrying once
    // StartCarryingEntity has set CarriedId.
    Calls.push_back("CarryUnit " + std::to_string(entity.Id()));
    if (RealCarrying) IBossSkillServices::CarryUnit(boss, entity);
}

void BossSkillServicesRecorder::StartCarryingEntity(Bosses::Boss& boss, IEntity& entity) {
    // CarriedId is kept under the real rules too, because StopCarryingEntity needs it to record
    // the throw.
    CarriedId = entity.Id();
    Calls.push_back("StartCarrying " + std::to_string(entity.Id()));
    if (RealCarrying) IBossSkillServices::StartCarryingEntity(boss, entity);
}

void BossSkillServicesRecorder::StopCarryingEntity(Bosses::Boss& boss, Platform::Vector3 target) {
    if (RealCarrying) IBossSkillServices::StopCarryingEntity(boss, target);
    // With nothing recorded as carried there is no throw to note, though the real carrier has
    // already been told to stop.
    if (CarriedId == 0) return;
    // The target is written as whole numbers of x and z, so the text can be compared without float
    // formatting.
    Calls.push_back("Throw " + std::to_string(CarriedId) + " to " + std::to_string(Platform::Mathf::FloatToInt(target.x)) + "," +
                    std::to_string(Platform::Mathf::FloatToInt(target.z)));
    CarriedId = 0;
}

bool BossSkillServicesRecorder::PlaceBaitTotem(int totemId, Platform::Vector3 position, Components::CombatantComponent&, float protectionRange,
                                               float lifetime) {
    Totems.push_back({totemId, position, protectionRange, lifetime});
    return true;
}

Entity* BossSkillServicesRecorder::SummonAtPosition(const BossSkills::BossSummonSpawnConfig& config, Platform::Vector3 position,
                                                    Platform::Quaternion) {
    Summoned.push_back(position);
    // The summon is a real melee unit in the scene, with the configured name and team but fixed at
    // level 1, with no damage and no animator. The requested rotation is not used.
    TestMeleeUnit* unit = MakeMeleeUnit({.Name = config.ToSpawn, .Team = config.Options.TeamToSet, .Position = position, .Level = 1,
                                         .Damage = 0.0f, .WithAnimator = false});
    SummonedUnits.push_back(unit);
    return unit;
}

void BossSkillServicesRecorder::SetToExpire(float lifetime, Components::IUnitComponent&, IEntity&) { Expiries.push_back(lifetime); }

Corvane::Gameplay::Placeables::OrbHolder* BossSkillServicesRecorder::UseOrbHolder(int orbId) {
    OrbHoldersUsed.push_back(orbId);
    auto* object = Platform::GameObject::Create("OrbHolder");
    // Switched off before the component is added, so the holder is never attached to an active
    // object.
    object->SetActive(false);
    return object->AddComponent<Corvane::Gameplay::Placeables::OrbHolder>();
}

Platform::Transform* BossSkillServicesRecorder::RightHandDummy(Bosses::Boss& boss) {
    Platform::Transform* bossTransform = boss.GetTransform();
    if (bossTransform == nullptr) return nullptr;
    for (std::size_t i = 0; i < bossTransform->ChildCount(); ++i) {
        Platform::Transform* child = bossTransform->GetChild(i);
        // Found by name among the direct children, so repeated calls for one boss return the same
        // point instead of adding another.
        if (child->GetGameObject()->Name() == "RightHand") return child;
    }
    auto* hand = Platform::GameObject::Create("RightHand");
    hand->GetTransform().SetParent(bossTransform, false);
    return &hand->GetTransform();
}

Platform::GameObject* BossSkillServicesRecorder::CreateWeaponCopy(int modelId, Bosses::Boss& boss) {
    WeaponsCopied.push_back(modelId);
    auto* weapon = Platform::GameObject::Create("Weapon");
    for (std::size_t i = 0; i < WeaponChildren; ++i) {
        // The first child is the projectile point and every later one an effect point: a
        // WeaponChildren of 3 gives one and two, and 0 gives a bare weapon.
        auto* child = Platform::GameObject::Create(i == 0 ? "ProjectilePoint" : "GfxPoint");
        child->GetTransform().SetParent(&weapon->GetTransform(), false);
        // Set after parenting, so the half unit forward is measured from the weapon.
        child->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    }
    if (boss.GetTransform() != nullptr) {
        // The copy takes the boss's place and rotation once and is not parented to it, so it does
        // not follow when the boss moves.
        weapon->GetTransform().SetPosition(boss.GetTransform()->Position());
        weapon->GetTransform().SetRotation(boss.GetTransform()->Rotation());
    }
    // Handed over inactive; showing it is up to the caller.
    weapon->SetActive(false);
    return weapon;
}

}  // namespace TestSupport
