#pragma once

#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"

namespace Corvane::Multiplayer {

class SummonUnit;

// Brings units of one template into the battle next to the caster at each apply event, up to a count
// per cast, each with a share of the caster's attack and health and a health that drains by itself.
// The summons outlive the cast and the caster: they leave the battle by dying.
//
// Lifetime contract: the bake adds one copy of the template to the scene's entity pools (the copy
// prepares itself as the pool makes it) and the release of a baked copy takes it away again; nothing
// of the summons is kept by the skill.
class SummoningSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 16200;
    // How far from the caster a summon may appear.
    static constexpr float SpawnSphereRadius = 2.0f;

    // The template of the summoned unit.
    Platform::ObjectRef<Multiplayer::SummonUnit> SummonUnit;
    int SummonQuantity = 1;
    float HealthFromSummoner = 100.0f;
    float AttackFromSummoner = 100.0f;
    float PercentHealthToSelfDamage = 2.0f;

    SummoningSkillComponent() = default;
    SummoningSkillComponent(const SummoningSkillComponent& other)
        : DefaultSkillBase(other), SummonUnit(other.SummonUnit), SummonQuantity(other.SummonQuantity),
          HealthFromSummoner(other.HealthFromSummoner), AttackFromSummoner(other.AttackFromSummoner),
          PercentHealthToSelfDamage(other.PercentHealthToSelfDamage) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    int CurrentSummoned() const { return _currentSummoned; }

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void SubEndSkillCast() override { _currentSummoned = 0; }

private:
    // The horizontal part of a point drawn inside the spawn sphere, from the battle's own source so a
    // seeded battle repeats its summon spots.
    static Platform::Vector3 SpawnOffset();

    int _currentSummoned = 0;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
