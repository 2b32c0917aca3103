#pragma once

#include <string>
#include <vector>

#include "units/npc/archetypes/RangedSeekerUnit.h"

namespace Corvane::Gameplay::Unit::Npc {

// A ranged guard: a seeker unit that shows one of its looks, drawn when the instance is made and
// kept for all its spawns (as the melee guard).
class GuardRangedSeekerUnit final : public RangedSeekerUnit {
public:
    std::vector<std::string> Meshes;

    // The look drawn at creation; -1 for a guard without looks, which keeps the look it has.
    int ShownMesh() const { return _shownMesh; }

protected:
    void AfterSetup() override;

private:
    int _shownMesh = -1;
};

}  // namespace Corvane::Gameplay::Unit::Npc
