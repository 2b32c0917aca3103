#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/CVHash.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace TestSupport {

// Records the projectiles the NPC skills launch and lets a test land them: Hit(i) asks the skill
// that launched projectile i to test for hits at a position (at the target or the landing point when
// none is given), as the level's projectile service does, unless that skill was forgotten. Installs
// itself for its lifetime.
class RecordingNpcProjectiles final : public Corvane::Gameplay::Unit::Npc::INpcProjectiles {
public:
    using Kind = Corvane::Gameplay::Unit::Npc::NpcProjectileKind;
    using Skill = Corvane::Gameplay::Unit::Npc::INpcProjectileSkill;

    struct Launch {
        Kind ProjectileKind;
        std::string Template;
        Skill* Launcher;
        Platform::ObjectRef<Platform::Transform> Target;
        Platform::Vector3 From;
        Platform::Vector3 To;
        Platform::Vector3 Scale;
        bool Landed = false;
        // A line's direction and range, and the hit set the line keeps for its flight.
        Platform::Vector3 Direction;
        float Range = 0.0f;
        std::shared_ptr<Corvane::Gameplay::Collections::CVHash> LineHits;
        // Where a seeker that struck ended, as its skill placed it.
        Platform::Vector3 LandedAt;
    };
    struct Baked {
        Kind ProjectileKind;
        std::string Template;
        int Quantity;
    };

    std::vector<Launch> Launches;
    std::vector<Baked> Bakes;
    std::vector<Baked> Removes;
    std::vector<Skill*> Forgotten;
    float ArcDuration = 1.0f;
    // What a line template flies a second, as the level's service reads it off the template.
    float LineSpeedValue = 0.0f;

    RecordingNpcProjectiles() = default;
    RecordingNpcProjectiles(const RecordingNpcProjectiles&) = delete;
    RecordingNpcProjectiles& operator=(const RecordingNpcProjectiles&) = delete;

    bool LaunchHoming(Kind kind, Platform::GameObject& projectile, Skill& skill, Platform::Transform& target, Platform::Vector3 from,
                      Platform::Vector3 scale) override {
        Launches.push_back({kind, projectile.Name(), &skill, Platform::ObjectRef<Platform::Transform>(&target), from, target.Position(), scale, false, {}, 0.0f, nullptr, {}});
        return true;
    }
    bool LaunchArcExplosive(Platform::GameObject& projectile, Skill& skill, Platform::Vector3 from, Platform::Vector3 to,
                            Platform::Vector3 scale) override {
        Launches.push_back({Kind::ArcExplosive, projectile.Name(), &skill, {}, from, to, scale, false, {}, 0.0f, nullptr, {}});
        return true;
    }
    bool LaunchLine(Platform::GameObject& projectile, Skill& skill, Platform::Vector3 from, Platform::Vector3 direction, float range,
                    Platform::Vector3 scale) override {
        Launches.push_back({Kind::Line, projectile.Name(), &skill, {}, from, from + direction * range, scale, false, direction, range,
                            std::make_shared<Corvane::Gameplay::Collections::CVHash>(8), {}});
        return true;
    }
    float FlightDuration(Platform::GameObject&) override { return ArcDuration; }
    float LineSpeed(Platform::GameObject&) override { return LineSpeedValue; }
    void Bake(Kind kind, Platform::GameObject& projectile, int quantity) override { Bakes.push_back({kind, projectile.Name(), quantity}); }
    void Remove(Kind kind, Platform::GameObject& projectile, int quantity) override { Removes.push_back({kind, projectile.Name(), quantity}); }
    void Forget(Skill& skill) override {
        Forgotten.push_back(&skill);
        for (Launch& launch : Launches) {
            if (launch.Launcher == &skill) launch.Launcher = nullptr;
        }
    }

    // Lands projectile i where its target stands now (or at its landing point); false when its skill
    // is gone or nothing was hit.
    bool Hit(std::size_t i) {
        Launch& launch = Launches.at(i);
        const Platform::Transform* target = launch.Target.Get();
        return HitAt(i, target != nullptr ? target->Position() : launch.To);
    }
    bool HitAt(std::size_t i, Platform::Vector3 position) {
        Launch& launch = Launches.at(i);
        launch.Landed = true;
        if (launch.Launcher == nullptr) return false;
        if (launch.LineHits != nullptr) return launch.Launcher->CheckScaledLineCollision(position, launch.Scale, *launch.LineHits);
        if (launch.ProjectileKind == Kind::Seeker) {
            launch.LandedAt = position;
            return launch.Launcher->CheckSeekerCollision(position, launch.LandedAt);
        }
        return launch.Launcher->CheckProjectileCollision(launch.ProjectileKind, position);
    }
    // A collision test of line i while it flies (the line is not landed).
    bool CheckLineAt(std::size_t i, Platform::Vector3 position) {
        Launch& launch = Launches.at(i);
        return launch.Launcher != nullptr && launch.LineHits != nullptr && launch.Launcher->CheckScaledLineCollision(position, launch.Scale, *launch.LineHits);
    }
    // Lands every projectile not landed yet, in launch order (those launched meanwhile wait).
    int LandAll() {
        int hits = 0;
        const std::size_t count = Launches.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Launches[i].Landed && Hit(i)) ++hits;
        }
        return hits;
    }

private:
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::Npc::INpcProjectiles*> _slot{Corvane::Gameplay::Unit::Npc::INpcProjectiles::Current, static_cast<Corvane::Gameplay::Unit::Npc::INpcProjectiles*>(this)};
};

}  // namespace TestSupport
