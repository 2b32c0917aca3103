#pragma once

#include <vector>

#include "core/collections/CVHash.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/IBossProjectiles.h"

namespace TestSupport {

// Records the projectiles boss skills launch and lets a test fly them: Check(i) asks the skill that
// launched projectile i to test for hits (at its target, its landing point or a given position), with
// the flight's own hit set for line shots, as the level's projectile service does, unless that skill
// was forgotten. Installs itself for its lifetime.
class RecordingBossProjectiles final : public Corvane::Gameplay::Unit::BossSkills::IBossProjectiles {
public:
    using Kind = Corvane::Gameplay::Unit::BossSkills::BossProjectileKind;
    using Skill = Corvane::Gameplay::Unit::BossSkills::IBossProjectileSkill;

    struct Launch {
        Kind ProjectileKind;
        int ProjectileId;
        Skill* Launcher;
        Platform::ObjectRef<Platform::Transform> Target;
        Platform::Vector3 From;
        Platform::Vector3 Middle;
        Platform::Vector3 To;
        Platform::Vector3 Direction;
        float Range = 0.0f;
        float Speed = 0.0f;
        Platform::Vector3 Scale;
        bool Landed = false;
        Corvane::Gameplay::Collections::CVHash HittedEntities{8};
    };
    struct Baked {
        Kind ProjectileKind;
        int ProjectileId;
        int Quantity;
    };

    std::vector<Launch> Launches;
    std::vector<Baked> Bakes;
    std::vector<Skill*> Forgotten;
    float ArcDuration = 1.0f;

    RecordingBossProjectiles() {
        Launches.reserve(64);
    }
    RecordingBossProjectiles(const RecordingBossProjectiles&) = delete;
    RecordingBossProjectiles& operator=(const RecordingBossProjectiles&) = delete;

    bool LaunchLine(int id, Skill& skill, Platform::Vector3 from, Platform::Vector3 direction, float range, Platform::Vector3 scale) override {
        Launch& l = Add(Kind::Line, id, skill, from, scale);
        l.Direction = direction;
        l.Range = range;
        l.To = from + direction * range;
        return true;
    }
    bool LaunchArcSeekerWithSpeed(int id, Skill& skill, Platform::Transform& target, Platform::Vector3 from, Platform::Vector3 scale,
                                  float speed) override {
        Launch& l = Add(Kind::ArcSeeker, id, skill, from, scale);
        l.Target = &target;
        l.To = target.Position();
        l.Speed = speed;
        return true;
    }
    bool LaunchArcExplosiveWithMidPoint(int id, Skill& skill, Platform::Vector3 from, Platform::Vector3 middle, Platform::Vector3 target,
                                        Platform::Vector3 scale) override {
        Launch& l = Add(Kind::ArcExplosive, id, skill, from, scale);
        l.Middle = middle;
        // The lobbed shot lands on the ground under its target point.
        l.To = {target.x, 0.0f, target.z};
        return true;
    }
    float FlightDuration(int) override { return ArcDuration; }
    void Bake(Kind kind, int id, int quantity) override { Bakes.push_back({kind, id, quantity}); }
    void Forget(Skill& skill) override {
        Forgotten.push_back(&skill);
        for (Launch& launch : Launches) {
            if (launch.Launcher == &skill) launch.Launcher = nullptr;
        }
    }

    // One hit test of projectile i where it is now: its target's position, else its landing point.
    bool Check(std::size_t i) {
        Launch& launch = Launches.at(i);
        const Platform::Transform* target = launch.Target.Get();
        return CheckAt(i, target != nullptr ? target->Position() : launch.To);
    }
    bool CheckAt(std::size_t i, Platform::Vector3 position) {
        Launch& launch = Launches.at(i);
        launch.Landed = true;
        if (launch.Launcher == nullptr) return false;
        Corvane::Gameplay::Unit::BossSkills::BossProjectileHit hit{launch.ProjectileKind, position,
                                                                  launch.ProjectileKind == Kind::Line ? &launch.HittedEntities : nullptr,
                                                                  launch.Direction.normalized()};
        return launch.Launcher->CheckProjectileCollision(hit);
    }
    // Lands every projectile not landed yet, in launch order (those launched meanwhile wait).
    int LandAll() {
        int hits = 0;
        const std::size_t count = Launches.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Launches[i].Landed && Check(i)) ++hits;
        }
        return hits;
    }
    // As LandAll, but a line shot flies its whole course: it is tested every `step` along its range
    // (its own hit set keeps each unit to one hit), the others where LandAll tests them.
    int FlyAll(float step = 0.5f) {
        int hits = 0;
        const std::size_t count = Launches.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Launches[i].Landed) continue;
            if (Launches[i].ProjectileKind != Kind::Line) {
                hits += Check(i) ? 1 : 0;
                continue;
            }
            const Platform::Vector3 from = Launches[i].From;
            const Platform::Vector3 direction = Launches[i].Direction.normalized();
            const float range = Launches[i].Range;
            for (float d = 0.0f; d <= range; d += step) hits += CheckAt(i, from + direction * d) ? 1 : 0;
        }
        return hits;
    }
    int CountOf(Kind kind) const {
        int n = 0;
        for (const Launch& l : Launches) n += l.ProjectileKind == kind ? 1 : 0;
        return n;
    }

private:
    Launch& Add(Kind kind, int id, Skill& skill, Platform::Vector3 from, Platform::Vector3 scale) {
        Launch& l = Launches.emplace_back(Launch{kind, id, &skill, {}, from, {}, {}, {}, 0.0f, 0.0f, scale});
        return l;
    }
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::BossSkills::IBossProjectiles*> _slot{Corvane::Gameplay::Unit::BossSkills::IBossProjectiles::Current, static_cast<Corvane::Gameplay::Unit::BossSkills::IBossProjectiles*>(this)};
};

}  // namespace TestSupport
