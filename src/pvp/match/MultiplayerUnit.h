#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "units/core/skills/IPassiveSkill.h"
#include "units/skills/SkillInfos.h"

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionStat.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "platform/tasks/Task.h"
#include "units/core/Entity.h"
#include "units/core/combat/Teams.h"
#include "units/core/rules/BasicUnitComponents.h"

namespace POCO::Multiplayer {
struct BuffAttribute;
}
namespace Corvane::Gameplay::Unit {
struct Attribute;
}
namespace Corvane::Gameplay::Unit::Skills {
class IUnitSkillComponent;
}

namespace Corvane::Multiplayer {

class ArchetypeInfo;
class MultiplayerModelInfo;

// One minion of a team as a unit of the battle: built from its record and formation over five
// frames (named, attributes and model; components, team, paused; skills; registered with the health
// bars, the unit register and the battle's unit controller; quad damage removed), then driven by the
// controller until it dies. It stands still (paused) until the battle starts, which unpauses every
// unit. Lifetime contract: its set-up holds it weakly, so a unit destroyed while it is being set up
// stops the set-up there; a unit destroyed alive leaves the health bars, the grid and the register.
class MultiplayerUnit : public Gameplay::Unit::Entity {
public:
    using Minion = POCO::Multiplayer::Minion;
    using Formation = POCO::Multiplayer::Formation;
    using Stat = POCO::Multiplayer::MinionStat;
    static constexpr const char* GAMEOBJECT_NAME_FORMAT = "MultiplayerUnit.{0}.{1} ({2})";
    // The visuals attached at once to a unit beyond its own children (effects, auras, passives).
    static constexpr std::size_t AttachedVisualsRoom = 8;

    Gameplay::Unit::BasicUnitComponents BasicComponents;

    MultiplayerUnit();
    MultiplayerUnit(const MultiplayerUnit& other);
    ~MultiplayerUnit() override;

    // The frame-stepped set-up; started on a fresh copy of the unit template standing on its cell.
    Platform::Task Setup(std::shared_ptr<Minion> minion, Gameplay::Unit::Teams team, std::shared_ptr<Formation> formation,
                         std::vector<POCO::Multiplayer::MinionArchetype> teamArchetypes);
    void LoadAttributes(const ArchetypeInfo& info, const Minion& minion, const Formation* formation,
                        const std::vector<POCO::Multiplayer::MinionArchetype>& teamArchetypes);
    // The battle value of a statistic: upgraded, times the minion buff, plus the formation buff; not
    // rounded (the cards round it up).
    static float ApplyBuffs(const Minion& minion, const Formation* formation, const std::vector<POCO::Multiplayer::BuffAttribute>& minionBuffs,
                            Stat stat);
    static void SetAttribute(Gameplay::Unit::Attribute& attribute, float value);

    Platform::GameObject* ModelInstance() const { return _modelInstance.Get(); }
    void LoadModel();
    void ModelSetup(Platform::GameObject* model);
    void ChangeModel(Platform::GameObject* model);
    void RestoreModel();
    MultiplayerModelInfo* GetModelInfo() const { return _modelInfo.Get(); }
    int PassiveSkillCount() const { return static_cast<int>(_passives.size()); }

    // The active skills, then the passives.
    void SetupSkills(const Minion& minion, const ArchetypeInfo& info);
    void SetupActiveSkills(const Minion& minion, const ArchetypeInfo& info);
    // Each passive of the record's ids, at level 1 and rank 0, set up and registered.
    void SetupPassiveSkills(const Minion& minion);
    // A constant passive's numbers go straight onto the unit's attributes; no object is made.
    void SetupConstantPassiveSkill(const Units::PassiveSkillInfo& info);
    // A passive that casts an active skill gets the unit's copy of that skill (none when its asset
    // does not load: the passive then casts nothing).
    void LoadPassiveSkillDependencies(Gameplay::Unit::Skills::IPassiveSkill& passiveSkill);
    void AddAttributeValue(const Units::PassiveSkillInfo& info, std::size_t paramIndex, float modifier);
    void AddActiveSkill(std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> skill);
    // The unit's copy of the skill asset of that name, put on the unit (none when none loads).
    Gameplay::Unit::Skills::IUnitSkillComponent* LoadSkill(std::string_view assetName);

    // A pooled copy of a battle unit's scene object (a mirror image) becomes a unit of that team: the
    // model it carries drives it, its components are set up, and it keeps the numbers the copy
    // carries; it stays paused and out of the controller, the register and the health bars, which
    // its maker joins.
    void SetupAsCopy(Gameplay::Unit::Teams team);
    void SetTeam(Gameplay::Unit::Teams team) { BasicComponents.Unit.Team = team; }
    void SetMinion(std::shared_ptr<Minion> minion) { _minion = std::move(minion); }
    const std::shared_ptr<Minion>& GetMinion() const { return _minion; }
    void Bake();
    bool IsSetUp() const { return _setUp; }
    // Whether its set-up reached the battle's unit controller.
    bool IsInBattle() const { return _inBattle; }

    void OnDestroy() override;

private:
    std::shared_ptr<Minion> _minion;
    Platform::ObjectRef<MultiplayerModelInfo> _modelInfo;
    Platform::ObjectRef<Platform::GameObject> _modelInstance;
    std::vector<std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent>> _skills;
    // The unit's passive skills: it owns them, and unregisters and releases them when it goes.
    std::vector<std::unique_ptr<Gameplay::Unit::Skills::IPassiveSkill>> _passives;
    bool _setUp = false;
    bool _inBattle = false;
};

}  // namespace Corvane::Multiplayer
