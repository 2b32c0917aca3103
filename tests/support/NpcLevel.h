#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "support/MeleeUnitSettings.h"
#include "support/NpcFakes.h"
#include "support/UnitLevel.h"
#include "platform/engine/GameObject.h"
#include "units/core/skills/SkillAnimationEvent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/archetypes/StationaryNpcUnit.h"

namespace Corvane::Gameplay::Unit::Npc {
class MeleeBasicUnit;
}

namespace TestSupport {

// A level's unit rules (UnitLevel) with what NPC units add, in the level's order: the timers, the
// corpse service, the movement manager, the follower manager, the basic unit controller and the expiring summons; the
// presentation recorder is installed. Units stand where they are placed (no path finder): skills
// whose casters stay in place (AnyPosition) reach their place at the first re-target. Released in
// reverse order.
class NpcLevel {
public:
    // The unit rules on a world grid of that size and cell size.
    explicit NpcLevel(int worldSize = 40, int cellSize = 2);
    ~NpcLevel();
    NpcLevel(const NpcLevel&) = delete;
    NpcLevel& operator=(const NpcLevel&) = delete;

    NpcPresentationRecorder Presentation;

private:
    std::unique_ptr<UnitLevel> level_;
};

// An inactive object shaped as the unit shape says (name, position, an attack clip "Attack" unless
// WithAnimator is off), and the shape's numbers written into an NPC unit's bundle.
Platform::GameObject* MakeNpcObject(const MeleeUnitSettings& shape);
void ShapeNpcUnit(Corvane::Gameplay::Unit::Npc::NpcUnit& unit, const MeleeUnitSettings& shape);
void ShapeNpcUnit(Corvane::Gameplay::Unit::Npc::StationaryNpcUnit& unit, const MeleeUnitSettings& shape);

// An active NPC of any archetype, its skills given by configure, set up at once (not yet held by a
// controller).
template <class T>
T* MakeNpcUnit(const MeleeUnitSettings& shape, const std::function<void(T&)>& configure) {
    Platform::GameObject* go = MakeNpcObject(shape);
    T* unit = go->AddComponent<T>();
    ShapeNpcUnit(*unit, shape);
    if (configure) configure(*unit);
    go->SetActive(true);
    return unit;
}

// A unit that carries one skill of the kind under test (kinds that no archetype holds alone).
template <class Skill>
class OneSkillUnit final : public Corvane::Gameplay::Unit::Npc::NpcUnit {
public:
    Skill Held;

protected:
    void AddSkills(std::vector<Corvane::Gameplay::Unit::IEntityComponent*>& skills) override { skills.push_back(&Held); }
};

// An event timeline: the start event at 0 (unless left out), then the given events at their times.
inline std::shared_ptr<const std::vector<Corvane::Gameplay::Unit::Skills::SkillAnimationEvent>> Timeline(
    std::vector<std::pair<const char*, float>> events, bool withStart = true) {
    using Corvane::Gameplay::Unit::Skills::SkillUtil;
    auto list = std::make_shared<std::vector<Corvane::Gameplay::Unit::Skills::SkillAnimationEvent>>();
    if (withStart) list->push_back({"OnStartAnimation", SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
    for (auto [name, time] : events) list->push_back({name, SkillUtil::GetStringHash(name), time});
    return list;
}

// An enemy of the heroes (the player's team, 1,000 health) held by the basic unit controller, whose
// attack never comes ready: a target that never strikes back.
Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* MakeNpcDummy(Platform::Vector3 at, const char* name = "Dummy");

// The attack-speed attribute that makes a level-1 unit's attack speed that factor.
inline float AttackSpeedAttributeFor(float factor) { return 40.0f * (factor - 1.0f) / (1.0f - (factor - 1.0f) / 2.0f); }

// An active melee NPC with one melee basic attack (its apply event at 0.4 s of a 1 s clip, in place:
// AnyPosition), set up at once.
Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* MakeNpcMeleeUnit(const MeleeUnitSettings& shape);

}  // namespace TestSupport
