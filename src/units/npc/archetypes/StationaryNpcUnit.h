#pragma once

#include <vector>

#include "core/pools/scene/IBakeable.h"
#include "units/core/Entity.h"
#include "units/core/rules/StationaryBasicUnitComponents.h"

namespace Corvane::Gameplay::Unit::Npc {

// The shape of the NPC archetypes that cast skills but never walk (turrets, healing totems): as
// NpcUnit, with the stationary bundle (no movement, no level scaling, no heroic or berserk rule). They
// run under the basic unit controller, which takes units without movement.
class StationaryNpcUnit : public Entity, public Pool::Scene::IBakeable {
public:
    StationaryBasicUnitComponents BasicComponents;

    StationaryNpcUnit() = default;
    StationaryNpcUnit(const StationaryNpcUnit& other) : Entity(other), IBakeable(), BasicComponents(other.BasicComponents) {}
    StationaryNpcUnit& operator=(const StationaryNpcUnit&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void Bake() override;

    bool IsSetUp() const { return _setUp; }
    std::vector<IEntityComponent*> SkillsInOrder();

protected:
    virtual void AddSkills(std::vector<IEntityComponent*>& skills) { (void)skills; }

private:
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
