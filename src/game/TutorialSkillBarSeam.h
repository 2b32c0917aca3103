#pragma once

#include "level/flow/scene/ITutorialSkillBar.h"
#include "level/presentation/hud/IBossSkillBarHost.h"

namespace Corvane::Game {

// The first level's skill bar seam in the game: the bar is a component of the tutorial level's
// script object, so each set-up finds the one the level brought (its icons out of the game's skill bar
// host) and each release reaches it only while it is still there. It holds no bar itself, so a level
// gone before its release leaves nothing to reach.
class TutorialSkillBarSeam final : public Level::ITutorialSkillBar {
public:
    explicit TutorialSkillBarSeam(Gameplay::UI::Ingame::IBossSkillBarHost* icons) : _icons(icons) {}
    void Setup(const Gameplay::UI::Ingame::BossSkillBarWrapper& wrapper) override;
    void Release() override;

private:
    Gameplay::UI::Ingame::IBossSkillBarHost* _icons = nullptr;
};

}  // namespace Corvane::Game
