#pragma once

#include <vector>

#include "core/pools/scene/IBakeable.h"
#include "platform/engine/CloneMap.h"
#include "units/core/Entity.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleComponents.h"
#include "units/npc/encounters/hammertime/HammerTimeMoleReferences.h"
#include "units/npc/encounters/hammertime/HammerTimeMoleType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// One hole of Hammer Time: a unit that neither moves nor fights, out of which a mole of one kind pops
// for its lifetime. The holes controller holds it; the boss's hammer strikes it.
class HammerTimeHoleUnit final : public Entity, public Pool::Scene::IBakeable {
public:
    HammerTimeHoleComponents Components;
    HammerTimeMoleType CurrentMole = HammerTimeMoleType::NONE;
    std::vector<HammerTimeMoleReferences> MoleReferences;
    float NextTimeUpdate = 0.0f;

    HammerTimeHoleUnit() = default;
    HammerTimeHoleUnit(const HammerTimeHoleUnit& other);
    HammerTimeHoleUnit& operator=(const HammerTimeHoleUnit&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void Bake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
