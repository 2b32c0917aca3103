#pragma once

#include <memory>
#include <string>

#include "core/collections/Action.h"
#include "core/loop/IUpdatable.h"
#include "net/records/pvp/Minion.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/combat/Teams.h"
#include "units/core/rules/BasicUnitComponents.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}
namespace Corvane::Gameplay::Unit::Skills {
class IUnitSkillComponent;
}

namespace Corvane::Multiplayer {

class MultiplayerModelInfo;

// A unit a minion's skill summons into the battle: its summoner's attack and health, one skill of
// its own (the skill asset named by Skill, from the battle's minion assets), and a health that drains
// every frame by the share of its summoner's health it was given as self damage, so it dies by
// itself unless healed. Its death is raised once, by its last drop below 1. Lifetime contract: it
// leaves its own health event, the frame loop and, alive, the health bars, the grid and the register
// when it goes.
class SummonUnit final : public Gameplay::Unit::Entity, public Gameplay::GameLoop::IUpdatable {
public:
    Gameplay::Unit::BasicUnitComponents BasicComponents;
    std::string Skill;

    SummonUnit();
    SummonUnit(const SummonUnit& other);
    ~SummonUnit() override;

    // The minion is not read: a summon is its summoner's numbers, not a record's. The skill is the
    // one handed in, read ahead by ReadSkill from this template's Skill; without one it is read here.
    void Setup(const std::shared_ptr<POCO::Multiplayer::Minion>& minion, Gameplay::Unit::Teams team, float summonerAttack,
               float summonerLife, float selfDamage, std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> skill = nullptr);
    // A summon's skill from the battle's minion assets: a file read and parsed, so a summoner reads
    // its summons' skills at its bake rather than in the frame it summons (none outside a battle).
    static std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadSkill(const std::string& skill);
    void Bake();
    void ModelSetup();
    void SetTeam(Gameplay::Unit::Teams team) { BasicComponents.Unit.Team = team; }
    float RealSelfDamage() const { return _realSelfDamage; }
    Gameplay::Unit::Skills::IUnitSkillComponent* SkillInstance() const { return _skillInstance.get(); }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;
    void Handle_HealthChange(Gameplay::Unit::Components::AliveEntityComponent* alive);

    void OnDestroy() override;

private:
    float _realSelfDamage = 1.0f;
    bool _registered = false;
    bool _setUp = false;
    bool _deathRaised = false;
    Platform::ObjectRef<MultiplayerModelInfo> _modelInfo;
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> _skillInstance;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*> _healthChange;
};

}  // namespace Corvane::Multiplayer
