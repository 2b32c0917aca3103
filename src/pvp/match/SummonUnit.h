#pragma once

#include <memory>
#include <string>

#include "core/collections/Action.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/IInstantiateSetup.h"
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

class IBakeableMultiplayerSkill;
class MultiplayerModelInfo;

// A unit a minion's skill summons into the battle: its summoner's attack and health, one skill of
// its own (the skill asset named by Skill, from the battle's minion assets), and a health that drains
// every frame by the share of its summoner's health it was given as self damage, so it dies by
// itself unless healed. Its death is raised once, by its last drop below 1.
//
// A copy its pool makes in a battle is prepared as it is made (for the copies a summoner's bake pools,
// at the battle's set-up): what depends on nothing but the copy, its model's parts, its component
// table and its own skill read from the battle's minion assets, so that the frame it joins in only
// sets it up. Lifetime
// contract: it leaves its own health event, the frame loop and, alive, the health bars, the grid and
// the register when it goes; a copy prepared and never summoned owns nothing but its skill, which
// goes with it.
class SummonUnit final : public Gameplay::Unit::Entity, public Gameplay::GameLoop::IUpdatable, public Gameplay::Pool::IInstantiateSetup {
public:
    Gameplay::Unit::BasicUnitComponents BasicComponents;
    std::string Skill;

    SummonUnit();
    SummonUnit(const SummonUnit& other);
    ~SummonUnit() override;

    // The minion is not read: a summon is its summoner's numbers, not a record's. A copy not prepared
    // yet (one made outside a battle) is prepared first.
    void Setup(const std::shared_ptr<POCO::Multiplayer::Minion>& minion, Gameplay::Unit::Teams team, float summonerAttack,
               float summonerLife, float selfDamage);
    // A summon's skill from the battle's minion assets: a file read and parsed, so a copy reads it as
    // its pool makes it rather than in the frame it joins (none outside a battle).
    static std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadSkill(const std::string& skill);
    // Run by the pool's instantiator on each copy it makes: the copy's preparation.
    void InstantiateSetup() override { Prepare(); }
    // The model's parts, the component table and the skill, once for the copy; a copy without a skill
    // (none read outside a battle) reads it again at its set-up.
    void Prepare();
    bool Prepared() const { return _partsMade && _skillInstance != nullptr; }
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
    // The skill's bake, found once as the skill is read.
    IBakeableMultiplayerSkill* _bakeable = nullptr;
    // The model's parts and the component table, made once.
    bool _partsMade = false;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*> _healthChange;
};

}  // namespace Corvane::Multiplayer
