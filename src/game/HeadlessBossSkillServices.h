#pragma once

#include "level/presentation/services/BossSkillPresentation.h"

namespace Corvane::Game {

// The boss skill services of a level: what the skills show is the level presentation's (pooled
// effects, the right hand, weapon copies, bombs, from the templates the level loader puts here), and
// a skill bakes its animation's event timeline from the clip of the same name on its boss's own model
// (the headless model carries the clips and their events), since no bundle of animation clips exists.
// The pre-casters, walkable points and carrier stay the unit core's. A skill whose boss has no such
// clip stays without events and is reported.
class HeadlessBossSkillServices final : public Gameplay::Gfx::BossSkillPresentation {
public:
    // Installs these services unless others are installed; Uninstall removes only these.
    void Install();
    void Uninstall();

    bool BakeSkillSettings(Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings, Gameplay::Unit::Bosses::Boss& boss) override;
};

}  // namespace Corvane::Game
