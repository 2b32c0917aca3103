#pragma once

#include <cstdint>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace TestSupport {

class TestMeleeUnit;

// A basic unit controller for the tests and benchmarks: it takes units over, runs their default
// routine every frame with a decision slot every 30 frames (first slot 0 to 10 frames after it took
// the unit), and runs the death routine when a unit's health reaches 0. Units leave its routine when
// they die and leave it when they are released; the dead it still owns when it goes are let go.
class FightController final : public Corvane::Gameplay::Unit::IEntityController, public Corvane::Gameplay::GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t DefaultUpdateFrameInterval = 30;

    FightController();
    ~FightController() override;
    FightController(const FightController&) = delete;
    FightController& operator=(const FightController&) = delete;

    Corvane::Gameplay::Unit::Entity* SpawnEntity(Corvane::Gameplay::Unit::Entity& entityTemplate,
                                                 const Corvane::Gameplay::Unit::SpawnEntityOption& options) override;
    Corvane::Gameplay::Unit::EntityControllerType GetEntityControllerType() const override {
        return Corvane::Gameplay::Unit::EntityControllerType::BasicUnitController;
    }
    void AddEntity(Corvane::Gameplay::Unit::IEntity& entity) override;
    void Stop(Corvane::Gameplay::Unit::IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(Corvane::Gameplay::Unit::IEntity& entity) override;
    void StopControlling(Corvane::Gameplay::Unit::IEntity& entity) override;
    void ReleaseEntity(Corvane::Gameplay::Unit::IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    int Count() const { return static_cast<int>(_units.size()); }
    int Deaths = 0;

private:
    struct Controlled {
        TestMeleeUnit* Unit;
        std::uint32_t NextSlot;
    };
    void OnHealthChange(Corvane::Gameplay::Unit::Components::AliveEntityComponent* alive);
    void Forget(Corvane::Gameplay::Unit::IEntity& entity);

    std::vector<Controlled> _units;
    // The dead keep this controller until their corpse is released; it lets go of them when it goes.
    std::vector<Platform::ObjectRef<Corvane::Gameplay::Unit::Entity>> _dead;
    Corvane::Gameplay::Unit::Skills::HighestPrioritySkillChooser _chooser;
    bool _registered = false;
};

}  // namespace TestSupport
