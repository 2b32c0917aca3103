#pragma once

#include "units/boss/skills/IBossSkillServices.h"

namespace Corvane::Game {

// The boss skill services of the headless game, beside its headless boss models: a skill bakes its
// animation's event timeline from the clip of the same name on its boss's own model (the headless
// model carries the clips and their events), since no bundle of animation clips exists. Everything
// else is the default services' (the unit core's pre-casters, walkable points and carrier; no
// effects). A skill whose boss has no such clip stays without events and is reported.
class HeadlessBossSkillServices final : public Gameplay::Unit::BossSkills::IBossSkillServices {
public:
    // Installs these services unless others are installed; Uninstall removes only these.
    void Install();
    void Uninstall();

    bool BakeSkillSettings(Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings, Gameplay::Unit::Bosses::Boss& boss) override;
};

}  // namespace Corvane::Game
