/*
 * Turns the launches NPC skills ask for into flights of the projectile controller, and carries the
 * flights' hit tests back to the skills. A launch reads the pool's id from the projectile
 * component on the template and hands the controller the skill's bridge to call back. The bridge
 * asks its skill for the answer until Forget cuts that link. Bake and Remove go to the scene
 * pool's lists instead, so unlike the launches they do not ask whether the controller is set up.
 */
#include "level/flow/projectiles/NpcProjectileLauncher.h"

#include "core/pools/scene/ScenePool.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/projectiles/IHasProjectile.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

using Unit::Npc::INpcProjectileSkill;
using Unit::Npc::NpcProjectileKind;

// One bridge serves all four projectile types, since the overloads are told apart by the
// projectile's type; a skill that launches several kinds still needs just one. It leaves
// ProjectileSkillOwner at its default of null, so its flights are tied to no engine object, and
// the null Skill pointer is what stands for a skill that is gone.
class NpcProjectileLauncher::Bridge final : public IHasProjectile<SeekerProjectile>,
                                            public IHasProjectile<ArcSeekerProjectile>,
                                            public IHasProjectile<LineProjectile>,
                                            public IHasProjectile<ArcExplosiveProjectile> {
public:
    explicit Bridge(INpcProjectileSkill& skill) : Skill(&skill) {}

    // A seeker that struck is moved where the skill says it ends before the controller releases it.
    bool CheckProjectileCollision(SeekerProjectile& p) override {
        // A forgotten skill reports no hit, so the flight carries on to its own end.
        if (Skill == nullptr) return false;
        Platform::Transform& at = p.GetGameObject()->GetTransform();
        // Starts as the current position, so a skill that reports a hit without choosing an end
        // point leaves the projectile where it struck.
        Platform::Vector3 landAt = at.Position();
        if (!Skill->CheckSeekerCollision(at.Position(), landAt)) return false;
        at.SetPosition(landAt);
        return true;
    }
    bool CheckProjectileCollision(ArcSeekerProjectile& p) override { return Tell(NpcProjectileKind::ArcSeeker, p); }
    // Each line keeps its own hit set, so lines in flight at once never share one.
    bool CheckProjectileCollision(LineProjectile& p) override {
        // The scale goes along with the position because the skill's line test takes the
        // projectile's size into account.
        return Skill != nullptr && Skill->CheckScaledLineCollision(p.GetGameObject()->GetTransform().Position(), p.GetGameObject()->GetTransform().LocalScale(), p.HittedEntities);
    }
    bool CheckProjectileCollision(ArcExplosiveProjectile& p) override { return Tell(NpcProjectileKind::ArcExplosive, p); }

    // Not owned. Forget sets it to null, so every hit test must check it before use.
    INpcProjectileSkill* Skill;

private:
    // Both arc kinds share this path; the kind is passed on because the skill gets only a position
    // and could not tell them apart otherwise.
    bool Tell(NpcProjectileKind kind, Platform::Component& projectile) {
        return Skill != nullptr && Skill->CheckProjectileCollision(kind, projectile.GetGameObject()->GetTransform().Position());
    }
};

NpcProjectileLauncher::NpcProjectileLauncher() = default;
// Defined here, where Bridge is complete: the header only declares it, and the unique pointers in
// the members need the full type to destroy it.
NpcProjectileLauncher::~NpcProjectileLauncher() = default;

namespace {

// Made on first use and kept until the program ends, so Install and Uninstall compare the same
// address and the bridges outlast any single Install.
NpcProjectileLauncher& NpcLauncher() {
    static NpcProjectileLauncher launcher;
    return launcher;
}

}  // namespace

void NpcProjectileLauncher::Install() { Unit::Npc::INpcProjectiles::Current = &NpcLauncher(); }

// Clears the service only while it is still this launcher, so another one installed in the
// meantime stays.
void NpcProjectileLauncher::Uninstall() {
    if (Unit::Npc::INpcProjectiles::Current == &NpcLauncher()) Unit::Npc::INpcProjectiles::Current = nullptr;
}

// Looking up a new skill adds an empty entry, which is filled at once. The bridge lives on the
// heap, so the reference given to a flight stays valid when the map grows and rehashes.
NpcProjectileLauncher::Bridge& NpcProjectileLauncher::BridgeOf(INpcProjectileSkill& skill) {
    auto& bridge = _bridges[&skill];
    if (bridge == nullptr) bridge = std::make_unique<Bridge>(skill);
    return *bridge;
}

// Handles just the two kinds that follow a transform; Line and ArcExplosive give false here and
// have launches of their own.
bool NpcProjectileLauncher::LaunchHoming(NpcProjectileKind kind, Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill,
                                         Platform::Transform& target, Platform::Vector3 from, Platform::Vector3 casterScale) {
    if (!ProjectileController::IsSetup()) return false;
    if (kind == NpcProjectileKind::Seeker) {
        auto* projectile = projectileTemplate.GetComponent<SeekerProjectile>();
        // The component is tested first, so a template without one neither reaches the controller
        // nor makes a bridge for the skill.
        return projectile != nullptr &&
               ProjectileController::LaunchSeekerProjectile(projectile->UniqueId(), BridgeOf(skill), target, from, casterScale) != nullptr;
    }
    if (kind == NpcProjectileKind::ArcSeeker) {
        auto* projectile = projectileTemplate.GetComponent<ArcSeekerProjectile>();
        return projectile != nullptr &&
               ProjectileController::LaunchArcSeekerProjectile(projectile->UniqueId(), BridgeOf(skill), target, from, casterScale) != nullptr;
    }
    return false;
}

// Aimed at a point fixed at launch, where the homing launches take a transform they can follow.
bool NpcProjectileLauncher::LaunchArcExplosive(Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill, Platform::Vector3 from,
                                               Platform::Vector3 to, Platform::Vector3 casterScale) {
    if (!ProjectileController::IsSetup()) return false;
    auto* projectile = projectileTemplate.GetComponent<ArcExplosiveProjectile>();
    return projectile != nullptr &&
           ProjectileController::LaunchArcExplosiveProjectile(projectile->UniqueId(), BridgeOf(skill), from, to, casterScale) != nullptr;
}

bool NpcProjectileLauncher::LaunchArcExplosiveWithMidPoint(Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill,
                                                           Platform::Vector3 from, Platform::Vector3 middle, Platform::Vector3 to,
                                                           Platform::Vector3 casterScale) {
    if (!ProjectileController::IsSetup()) return false;
    auto* projectile = projectileTemplate.GetComponent<ArcExplosiveProjectile>();
    return projectile != nullptr && ProjectileController::LaunchArcExplosiveProjectileWithMidPoint(projectile->UniqueId(), BridgeOf(skill), from, middle,
                                                                                                  to, casterScale) != nullptr;
}

// Direction and range are handed on as given; nothing here normalises the direction.
bool NpcProjectileLauncher::LaunchLine(Platform::GameObject& projectileTemplate, INpcProjectileSkill& skill, Platform::Vector3 from,
                                       Platform::Vector3 direction, float range, Platform::Vector3 casterScale) {
    if (!ProjectileController::IsSetup()) return false;
    auto* projectile = projectileTemplate.GetComponent<LineProjectile>();
    return projectile != nullptr &&
           ProjectileController::LaunchLineProjectile(projectile->UniqueId(), BridgeOf(skill), from, direction, range, casterScale) != nullptr;
}

// Read straight from the template's component, so it answers before the controller is set up too.
// A template without the component gives 0, which a caller must rule out before dividing by the
// result.
float NpcProjectileLauncher::FlightDuration(Platform::GameObject& arcExplosiveTemplate) {
    auto* projectile = arcExplosiveTemplate.GetComponent<ArcExplosiveProjectile>();
    return projectile != nullptr ? projectile->Duration : 0.0f;
}

float NpcProjectileLauncher::LineSpeed(Platform::GameObject& lineTemplate) {
    auto* projectile = lineTemplate.GetComponent<LineProjectile>();
    return projectile != nullptr ? projectile->ProjectileSpeed : 0.0f;
}

// The kind alone decides which component is looked up, so it has to match the one the template
// carries.
void NpcProjectileLauncher::Bake(NpcProjectileKind kind, Platform::GameObject& projectileTemplate, int quantity) {
    using Pool::Scene::ScenePool;
    switch (kind) {
        case NpcProjectileKind::Seeker:
            ScenePool::AddSeekerProjectileToBeBaked(projectileTemplate.GetComponent<SeekerProjectile>(), quantity);
            break;
        case NpcProjectileKind::ArcSeeker:
            ScenePool::AddArcSeekerProjectileToBeBaked(projectileTemplate.GetComponent<ArcSeekerProjectile>(), quantity);
            break;
        case NpcProjectileKind::Line:
            ScenePool::AddLineProjectileToBeBaked(projectileTemplate.GetComponent<LineProjectile>(), quantity);
            break;
        case NpcProjectileKind::ArcExplosive:
            ScenePool::AddArcExplodeOnTargetProjectileToBeBaked(projectileTemplate.GetComponent<ArcExplosiveProjectile>(), quantity);
            break;
    }
}

// Mirrors Bake case by case. A new kind needs a case in both, since a kind without one passes
// through the switch and changes nothing.
void NpcProjectileLauncher::Remove(NpcProjectileKind kind, Platform::GameObject& projectileTemplate, int quantity) {
    using Pool::Scene::ScenePool;
    switch (kind) {
        case NpcProjectileKind::Seeker:
            ScenePool::RemoveSeekerProjectile(projectileTemplate.GetComponent<SeekerProjectile>(), quantity);
            break;
        case NpcProjectileKind::ArcSeeker:
            ScenePool::RemoveArcSeekerProjectile(projectileTemplate.GetComponent<ArcSeekerProjectile>(), quantity);
            break;
        case NpcProjectileKind::Line:
            ScenePool::RemoveLineProjectile(projectileTemplate.GetComponent<LineProjectile>(), quantity);
            break;
        case NpcProjectileKind::ArcExplosive:
            ScenePool::RemoveArcExplodeOnTarget(projectileTemplate.GetComponent<ArcExplosiveProjectile>(), quantity);
            break;
    }
}

// Moving the unique pointer into the retired list leaves the bridge at its address, so flights
// that still refer to it find it there with a null Skill. The map entry is erased last because the
// iterator is needed until then. A skill without a bridge, or one forgotten twice, changes
// nothing.
void NpcProjectileLauncher::Forget(INpcProjectileSkill& skill) {
    auto it = _bridges.find(&skill);
    if (it == _bridges.end()) return;
    it->second->Skill = nullptr;
    _retired.push_back(std::move(it->second));
    _bridges.erase(it);
}

}  // namespace Corvane::Gameplay::Level
