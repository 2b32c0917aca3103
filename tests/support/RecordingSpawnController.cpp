/*
 * Builds melee units on request and plays out their ends, so spawn code runs against real entities
 * without a real spawner. The constructor enters the controller in EntityUtil under its type and
 * the destructor takes it out, so the object must live as long as the spawning that uses it. A
 * unit is fully set up before it joins the unit register; Kill and Recycle take it out again but
 * leave it in Spawned.
 */
#include "support/RecordingSpawnController.h"

#include "platform/engine/GameObject.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;

RecordingSpawnController::RecordingSpawnController(EntityControllerType type) : _type(type) {
    EntityUtil::RegisterEntityController(_type, this);
}

RecordingSpawnController::~RecordingSpawnController() { EntityUtil::UnregisterEntityController(_type, this); }

Entity* RecordingSpawnController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Options.push_back(options);
    auto* source = dynamic_cast<TestMeleeUnit*>(&entityTemplate);
    MeleeUnitSettings shape;
    // The number counts all earlier spawns, whatever their template: the first copy of Imp is
    // Imp-0, and an Ogre spawned next is Ogre-1.
    shape.Name = entityTemplate.GetGOName() + "-" + std::to_string(Spawned.size());
    // A template that is not a TestMeleeUnit has no team or health to copy, so it falls back to
    // HeroesTeam and 100 health.
    shape.Team = options.OverrideTeam ? options.TeamToSet : (source != nullptr ? source->Components.Unit.Team : Teams::HeroesTeam);
    shape.Position = options.Position;
    shape.Level = options.Level;
    shape.Health = source != nullptr ? source->Components.Alive.Health.DefaultValue : 100.0f;
    shape.WithAnimator = false;
    TestMeleeUnit* unit = MakeMeleeUnit(shape);
    unit->GetGameObject()->GetTransform().SetRotation(options.Rotation);
    unit->Components.Unit.SetLootChance(options.LootChance);
    unit->SetEntityController(this);
    UnitRegister::RegisterEntity(unit->Components.Unit);
    Spawned.push_back(unit);
    return unit;
}

void RecordingSpawnController::Kill(TestMeleeUnit& unit) {
    // Health drops to zero first, so death listeners find the unit already dead yet still
    // registered.
    unit.Components.Alive.Health.CurrentValue = 0.0f;
    unit.Components.Unit.GetOnDeathCallback().Call(&unit.Components.Unit);
    unit.Components.Unit.GetOnLateDeathCallback().Call(&unit.Components.Unit);
    UnitRegister::UnregisterEntity(unit.Components.Unit);
}

void RecordingSpawnController::Recycle(TestMeleeUnit& unit) { UnitRegister::UnregisterEntity(unit.Components.Unit); }

TestMeleeUnit* MakeUnitTemplate(Teams team, float health) {
    MeleeUnitSettings shape;
    shape.Name = team == Teams::PlayerTeam ? "MinionTemplate" : "HeroTemplate";
    shape.Team = team;
    shape.Health = health;
    shape.WithAnimator = false;
    TestMeleeUnit* unit = MakeMeleeUnit(shape);
    unit->GetGameObject()->SetActive(false);
    return unit;
}

}  // namespace TestSupport
