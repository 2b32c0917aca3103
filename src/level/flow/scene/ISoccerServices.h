#pragma once

#include <memory>

#include "level/LevelSeams.h"
#include "level/flow/scene/ISoccerScorePanel.h"
#include "level/flow/scene/SoccerAsset.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Corvane::Level {

// What the soccer references need of the events and the interface above the level: the soccer
// configuration of a level's special event, the soccer score panel and the in-level health bar it
// sits under. Installed by the composition root; none until then.
class ISoccerServices {
public:
    virtual ~ISoccerServices() = default;
    // The configuration of the level's soccer event, or none when the level has no soccer event.
    virtual std::shared_ptr<const SoccerAsset> SoccerConfig(int levelId) = 0;
    // A new soccer score panel object (from the built-in "SoccerPanel" template), or none.
    virtual ISoccerScorePanel* CreateSoccerPanel() = 0;
    // The health bar widget of the in-level default panel, or none when the panel is not shown.
    virtual Platform::Transform* HealthBarAnchor() = 0;
    // The level has ended, won or lost: the soccer game's outcome is worked out.
    virtual void CompleteGame(bool won) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::SoccerServices> Current{};
};

}  // namespace Corvane::Level
