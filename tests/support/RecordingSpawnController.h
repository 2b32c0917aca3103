#pragma once

#include <vector>

#include "units/core/entities/IEntityController.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace TestSupport {

class TestMeleeUnit;

// A unit controller that spawns for the spawn machinery's tests: it makes a melee unit with the
// template's team (or the option's), level and place, registers it with the unit register and keeps
// every option it was given. Kill raises the unit's death event and then unregisters it, as a dying
// unit does; Recycle only unregisters it (a unit leaving without dying).
class RecordingSpawnController final : public Corvane::Gameplay::Unit::IEntityController {
public:
    explicit RecordingSpawnController(
        Corvane::Gameplay::Unit::EntityControllerType type = Corvane::Gameplay::Unit::EntityControllerType::BasicUnitController);
    ~RecordingSpawnController() override;
    RecordingSpawnController(const RecordingSpawnController&) = delete;
    RecordingSpawnController& operator=(const RecordingSpawnController&) = delete;

    Corvane::Gameplay::Unit::Entity* SpawnEntity(Corvane::Gameplay::Unit::Entity& entityTemplate,
                                                 const Corvane::Gameplay::Unit::SpawnEntityOption& options) override;
    Corvane::Gameplay::Unit::EntityControllerType GetEntityControllerType() const override { return _type; }
    void AddEntity(Corvane::Gameplay::Unit::IEntity&) override {}
    void Stop(Corvane::Gameplay::Unit::IEntity&, std::int32_t) override {}
    void RemoveEntity(Corvane::Gameplay::Unit::IEntity&) override {}
    void StopControlling(Corvane::Gameplay::Unit::IEntity&) override {}
    void ReleaseEntity(Corvane::Gameplay::Unit::IEntity&) override {}

    static void Kill(TestMeleeUnit& unit);
    static void Recycle(TestMeleeUnit& unit);

    std::vector<Corvane::Gameplay::Unit::SpawnEntityOption> Options;
    std::vector<TestMeleeUnit*> Spawned;

private:
    Corvane::Gameplay::Unit::EntityControllerType _type;
};

// A dormant unit template of the team (inactive object).
TestMeleeUnit* MakeUnitTemplate(Corvane::Gameplay::Unit::Teams team, float health = 100.0f);

}  // namespace TestSupport
