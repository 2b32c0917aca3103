#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// A rain of meteors on random points around the arena's centre, one every interval after the apply,
// each damaging the enemies where it lands. The rain outlives the cast.
//
// Lifetime contract: the skill is on the frame loop only while it rains; Release takes it off and
// tells the projectile service to forget it, so meteors in the air land without calling it.
class MeteorAssaultSkillComponent final : public DefaultSkillBase,
                                          public Gameplay::GameLoop::IUpdatable,
                                          public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 14040;
    static constexpr int MeteorsBaked = 5;
    // The meteors fall from this height, from a point at most this far off the centre.
    static constexpr float FallHeight = 25.0f;
    static constexpr float FallSpread = 4.0f;

    Platform::ObjectRef<Platform::GameObject> Projectile;
    int MaxMeteors = 0;
    float DurationBetween = 0.0f;

    MeteorAssaultSkillComponent() = default;
    MeteorAssaultSkillComponent(const MeteorAssaultSkillComponent& other)
        : DefaultSkillBase(other), IUpdatable(), INpcProjectileSkill(), Projectile(other.Projectile), MaxMeteors(other.MaxMeteors),
          DurationBetween(other.DurationBetween) {}
    ~MeteorAssaultSkillComponent() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;
    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    void Fire();
    void Unregister();

    float _timer = 0.0f;
    int _count = 0;
    bool _registered = false;
};

}  // namespace Corvane::Multiplayer
