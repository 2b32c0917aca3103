/*
 * Launches boss skill projectiles through ProjectileController and carries their collision checks
 * back to the skill that fired them. Install publishes one shared launcher as
 * IBossProjectiles::Current, and Bake fills the scene pool from the templates. Each launch hands
 * over the Bridge of its skill, which repacks a projectile's check as a BossProjectileHit. Bridges
 * are kept by skill address until Forget retires them.
 */
#include "level/flow/projectiles/BossProjectileLauncher.h"

#include <string>

#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/projectiles/BossProjectileTemplates.h"
#include "level/flow/projectiles/IHasProjectile.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

using Unit::BossSkills::BossProjectileHit;
using Unit::BossSkills::BossProjectileKind;
using Unit::BossSkills::IBossProjectileSkill;

// Adapts one skill to the three projectile types: each overload adds its kind and forwards to
// Tell, so the skill has a single collision method to answer. The skill pointer is not owned.
class BossProjectileLauncher::Bridge final : public IHasProjectile<ArcSeekerProjectile>,
                                             public IHasProjectile<LineProjectile>,
                                             public IHasProjectile<ArcExplosiveProjectile> {
public:
    explicit Bridge(IBossProjectileSkill& skill) : Skill(&skill) { Anchor(); }

    // The owner object the flights hold weakly; made again when a scene reset took it.
    void Anchor() {
        if (_anchor.Get() != nullptr) return;
        auto* anchor = Platform::GameObject::Create("BossProjectileBridge");
        // The anchor outlives scene loads, so an ordinary scene change does not make the skill
        // look gone.
        Platform::Object::DontDestroyOnLoad(anchor);
        _anchor = anchor;
    }
    // Ends every flight of this bridge: from now on they see their skill gone.
    void Retire() {
        // The skill is cleared first, so a check arriving while the anchor is destroyed gets
        // false. The anchor goes immediately, not later, because Forget deletes the bridge right
        // after this call.
        Skill = nullptr;
        if (Platform::GameObject* anchor = _anchor.Get()) Platform::Object::DestroyImmediate(anchor);
        _anchor = {};
    }
    const Platform::Object* ProjectileSkillOwner() const override { return _anchor.Get(); }

    bool CheckProjectileCollision(ArcSeekerProjectile& p) override { return Tell(BossProjectileKind::ArcSeeker, p, nullptr); }
    // Only line projectiles pass their set of entities already hit; for the two arc kinds the
    // skill receives null.
    bool CheckProjectileCollision(LineProjectile& p) override { return Tell(BossProjectileKind::Line, p, &p.HittedEntities); }
    bool CheckProjectileCollision(ArcExplosiveProjectile& p) override { return Tell(BossProjectileKind::ArcExplosive, p, nullptr); }

    IBossProjectileSkill* Skill;

private:
    Platform::ObjectRef<Platform::GameObject> _anchor;

    // Takes position and forward direction from the projectile's transform at the moment of the
    // check. A retired bridge answers false without touching the projectile.
    bool Tell(BossProjectileKind kind, Platform::Component& projectile, Collections::CVHash* hitted) {
        if (Skill == nullptr) return false;
        const Platform::Transform& t = projectile.GetGameObject()->GetTransform();
        return Skill->CheckProjectileCollision(BossProjectileHit{kind, t.Position(), hitted, t.Forward()});
    }
};

// Both are defined here, where Bridge is a complete type, because destroying the launcher destroys
// the bridges it owns.
BossProjectileLauncher::BossProjectileLauncher() = default;
BossProjectileLauncher::~BossProjectileLauncher() = default;

namespace {

BossProjectileLauncher& BossLauncher() {
    // Built on first use and the same object ever after, which lets Uninstall compare addresses.
    static BossProjectileLauncher launcher;
    return launcher;
}

// The projectile of kind P and that id in the template, pooled with the scene; false when it has none.
template <class P>
bool PoolFrom(Platform::GameObject& templateObject, int projectileId, int quantity) {
    for (P* projectile : templateObject.GetComponentsInChildren<P>(true)) {
        // A template may hold several projectiles of one kind; the first with the wanted id is
        // pooled and the search ends.
        if (projectile->UniqueId() != projectileId) continue;
        Pool::Scene::ScenePool::Add<P>(projectile, quantity);
        return true;
    }
    return false;
}

}  // namespace

void BossProjectileLauncher::Install() { Unit::BossSkills::IBossProjectiles::Current = &BossLauncher(); }

void BossProjectileLauncher::Uninstall() {
    // Cleared only while it still points to this launcher, so another implementation installed
    // since then stays in place.
    if (Unit::BossSkills::IBossProjectiles::Current == &BossLauncher()) {
        Unit::BossSkills::IBossProjectiles::Current = nullptr;
    }
}

BossProjectileLauncher::Bridge& BossProjectileLauncher::BridgeOf(IBossProjectileSkill& skill) {
    // The lookup inserts an empty entry for a skill not seen before, which the next branch fills.
    // The key and the bridge both hold the skill's bare address, so Forget must be called before
    // the skill is destroyed.
    auto& bridge = _bridges[&skill];
    if (bridge == nullptr) {
        bridge = std::make_unique<Bridge>(skill);
    } else {
        bridge->Anchor();
    }
    return *bridge;
}

bool BossProjectileLauncher::LaunchLine(int projectileId, IBossProjectileSkill& skill, Platform::Vector3 from, Platform::Vector3 direction,
                                        float range, Platform::Vector3 casterScale) {
    // Checked before BridgeOf, so a launch refused here creates neither a bridge nor an anchor
    // object.
    if (!ProjectileController::IsSetup()) return false;
    return ProjectileController::LaunchLineProjectile(projectileId, BridgeOf(skill), from, direction, range, casterScale) != nullptr;
}

bool BossProjectileLauncher::LaunchArcSeekerWithSpeed(int projectileId, IBossProjectileSkill& skill, Platform::Transform& target,
                                                      Platform::Vector3 from, Platform::Vector3 casterScale, float speed) {
    if (!ProjectileController::IsSetup()) return false;
    return ProjectileController::LaunchArcSeekerProjectileWithSpeed(projectileId, BridgeOf(skill), target, from, casterScale, speed) != nullptr;
}

bool BossProjectileLauncher::LaunchArcExplosiveWithMidPoint(int projectileId, IBossProjectileSkill& skill, Platform::Vector3 from,
                                                            Platform::Vector3 middle, Platform::Vector3 target, Platform::Vector3 casterScale) {
    if (!ProjectileController::IsSetup()) return false;
    ArcExplosiveProjectile* projectile =
        ProjectileController::LaunchArcExplosiveProjectileWithMidPoint(projectileId, BridgeOf(skill), from, middle, target, casterScale);
    if (projectile == nullptr) return false;
    // Remembered per projectile id, not per skill, and overwritten by each successful launch:
    // flights of 1.2 and then 0.8 under id 7 leave 0.8. A failed launch returns earlier and keeps
    // the previous value.
    _flightDurations[projectileId] = projectile->Duration;
    return true;
}

bool BossProjectileLauncher::LaunchArcExplosive(int projectileId, IBossProjectileSkill& skill, Platform::Vector3 from, Platform::Vector3 target,
                                                Platform::Vector3 casterScale) {
    if (!ProjectileController::IsSetup()) return false;
    ArcExplosiveProjectile* projectile = ProjectileController::LaunchArcExplosiveProjectile(projectileId, BridgeOf(skill), from, target, casterScale);
    if (projectile == nullptr) return false;
    _flightDurations[projectileId] = projectile->Duration;
    return true;
}

float BossProjectileLauncher::FlightDuration(int projectileId) {
    auto it = _flightDurations.find(projectileId);
    // Gives 0 for an id with no successful arc explosive launch; line and arc seeker launches
    // record no duration. Using find keeps a query from adding an entry.
    return it != _flightDurations.end() ? it->second : 0.0f;
}

void BossProjectileLauncher::Bake(BossProjectileKind kind, int projectileId, int quantity) {
    // Without a template of that id the level's own baked lists may carry the pool.
    Platform::GameObject* templateObject = BossProjectileTemplates::Find(projectileId);
    if (templateObject == nullptr || quantity <= 0) return;
    bool pooled = false;
    // Maps the runtime kind to the C++ projectile type PoolFrom searches for; pooled stays false
    // when the template has no match.
    switch (kind) {
        case BossProjectileKind::Line: pooled = PoolFrom<LineProjectile>(*templateObject, projectileId, quantity); break;
        case BossProjectileKind::ArcSeeker: pooled = PoolFrom<ArcSeekerProjectile>(*templateObject, projectileId, quantity); break;
        case BossProjectileKind::ArcExplosive: pooled = PoolFrom<ArcExplosiveProjectile>(*templateObject, projectileId, quantity); break;
    }
    // A template of that id holding another kind is a content fault: the skill's shots will not fly.
    if (!pooled) Platform::Debug::LogError("Boss skills: the template of unique id " + std::to_string(projectileId) + " holds no projectile of the kind its skill launches");
}

void BossProjectileLauncher::Forget(IBossProjectileSkill& skill) {
    auto it = _bridges.find(&skill);
    if (it == _bridges.end()) return;
    // Retire has to come before the erase: it removes the owner object that flights hold weakly,
    // while the bridge they were launched with still exists.
    it->second->Retire();
    _bridges.erase(it);
}

}  // namespace Corvane::Gameplay::Level
